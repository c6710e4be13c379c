"""From the three sources and the project's glossary to the ordered entries
of both dictionaries: selection, the gates, and the translator's order."""

import collections
import glob
import os

from . import gates, precision, ranking, selection
from .candidates import PROJECT


# The glossary's files in the order their terms rank: where two sub-fields
# give one headword different terms, the core of agronomy speaks first
# ("fertilization": 施肥 before breeding's 受精, "larva": 幼虫 before
# aquaculture's 幼体). Files not named here follow in name order.
GLOSSARY_ORDER = [
    "general", "crop-production", "soil-fertiliser", "water-irrigation", "plant-protection",
    "horticulture", "breeding-seed", "animal-husbandry-veterinary", "aquaculture-fisheries",
    "forestry", "machinery-engineering", "agricultural-economics-policy", "food-postharvest",
]


def glossary_files(folder):
    def rank(path):
        name = os.path.splitext(os.path.basename(path))[0]
        return (GLOSSARY_ORDER.index(name) if name in GLOSSARY_ORDER else len(GLOSSARY_ORDER), name)
    return sorted(glob.glob(os.path.join(folder, "*.txt")), key=rank)


def read_glossary(folder):
    """The project's terms, "english;chinese" per line, in the order of the
    files and of their lines: a headword's first line is its standard
    term."""
    pairs, seen = [], set()
    for path in glossary_files(folder):
        with open(path, encoding="utf-8") as f:
            for line in f:
                line = line.strip()
                if not line or line.startswith("#"):
                    continue
                english, chinese = (side.strip() for side in line.split(";"))
                if (english, chinese) not in seen:
                    seen.add((english, chinese))
                    pairs.append((english, chinese))
    return pairs


def known_characters(entries):
    return {c for entry in entries for c in entry.simplified}


def web_confirmation(rows, entries, wordnet):
    glosses = collections.defaultdict(list)
    confirmed = collections.defaultdict(set)
    for entry in entries:
        glosses[entry.simplified].extend(g.lower() for g in entry.glosses)
        for gloss in entry.glosses:
            for english in selection.clean_gloss(gloss):
                confirmed[selection.without_remarks(english)].add(entry.simplified)
    for row in rows:
        for group in row.groups:
            confirmed[row.word].update(group.terms)
    synonyms = {}
    for synset in wordnet.synsets.values():
        if synset.key[0] == "n" and synset.lexfile in gates.SpeciesUses.ORGANISM_LEXFILES:
            for word in synset.words:
                synonyms.setdefault(word.lower(), set()).update(w for w in synset.words if w != word)
    return gates.WebConfirmation({c: "|".join(g) for c, g in glosses.items()}, confirmed, synonyms)


class Dictionary:
    """One dictionary's entries, their order and what the gates refused."""

    def __init__(self, candidates, keys, refused, unreviewed):
        self.candidates = candidates
        self.keys = keys
        self.refused = refused
        self.unreviewed = unreviewed


def make(rows, entries, wordnet, glossary, diagr_review, digen_review):
    """The ordered entries of diagr and digen. diagr takes an entry of the
    sources only when the project's review kept it; its corrections join
    the glossary. digen leaves out what its review refused, and takes that
    review's corrections."""
    lexicon = selection.FieldLexicon(wordnet)
    in_glossary = set(glossary)
    terms = glossary + [pair for pair in diagr_review.corrections() if pair not in in_glossary]
    chosen = selection.select(rows, entries, lexicon, terms)
    usage = ranking.term_usage(rows)
    rules = precision.Gates(known_characters(entries), web_confirmation(rows, entries, wordnet),
                            gates.SpeciesUses(wordnet), gates.OtherFields(wordnet), lexicon.keys)
    diagr_refused = precision.apply(chosen.diagr, lambda pair, ev: rules.diagr_fault(*pair, ev))
    unreviewed = [pair for pair in chosen.diagr
                  if diagr_review.fault(*pair) == "not reviewed" and
                  PROJECT not in chosen.diagr.evidence(pair).sources]
    diagr_refused += precision.apply(chosen.diagr, lambda pair, ev: diagr_review.fault(*pair))
    digen_refused = precision.apply(chosen.digen, lambda pair, ev: rules.digen_fault(*pair))
    digen_refused += precision.drop_marked_senses(chosen.digen)
    digen_refused += precision.drop_bound_single_characters(chosen.digen)
    digen_refused += precision.drop_rare_words(chosen.digen, usage)
    digen_refused += precision.apply(chosen.digen, lambda pair, ev: digen_review.refusal(*pair))
    for position, (english, chinese) in enumerate(digen_review.corrections(), start=len(terms)):
        chosen.digen.add_project(english, chinese, position)
    order = ranking.Ranking(usage)
    return {
        "diagr": Dictionary(chosen.diagr, order.keys(chosen.diagr), diagr_refused, unreviewed),
        "digen": Dictionary(chosen.digen, order.keys(chosen.digen), digen_refused, []),
    }
