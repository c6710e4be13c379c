"""The gates applied to both dictionaries' candidates, with a count of the
entries each rule refused, for the data-quality report. The project's own
glossary is trusted: no gate refuses its terms."""

import collections
import re

from . import gates, selection
from .candidates import CEDICT, ECDICT, PROJECT

# Chinese sides that only say "a name" and English headwords that only say
# what kind of name a Chinese word is: neither translates anything.
NAME_PLACEHOLDERS = {"人名", "地名", "男子名", "女子名", "男名", "女名", "教名"}
# Words that translate "surname" or "name" themselves, and are placeholders
# only beside a name ("Smith": 姓氏).
NAME_WORDS = {"姓", "姓氏", "名字", "昵称"}
PLACES_AND_PEOPLES = (r"(?:ancient |old |famous |legendary )?(?:river|mountain|district|county|"
                      r"(?:feudal |ancient )?state|tribe|city|town|village|lake|place|kingdom|"
                      r"dynasty|star|constellation|person|wine|song|opera|book|hill|island|"
                      r"province|prefecture|region|country|emperor|king|clan)")
LABEL_HEADWORD = re.compile(
    r"^(?:(?:old |ancient )?(?:place|personal|family|given|river|mountain|county|district) names?(?: in .+)?"
    r"|name of (?:(?:an?|the) .+|%s\b.*))(?: \([^()]*\))?$" % PLACES_AND_PEOPLES,
    re.IGNORECASE)
# The remark that marks a bound, literary or archaic sense in a headword
# made from a CC-CEDICT gloss ("abundant (bound form)").
MARKED_REMARK = re.compile(r" \((?:bound form|literary|archaic|old|classical)\)$", re.IGNORECASE)


def bare_headword(english):
    """The headword without the remark a CC-CEDICT gloss left at its end:
    "divulge (fig.)" is "divulge"."""
    return re.sub(r" \([^()]*\)$", "", english).lower()


def name_placeholder_fault(english, chinese):
    if chinese in NAME_PLACEHOLDERS or (chinese in NAME_WORDS and english[:1].isupper()):
        return "name placeholder"
    if LABEL_HEADWORD.match(english):
        return "label headword"
    return None


class Gates:
    def __init__(self, known_characters, web_confirmation, species_uses, other_fields, field_keys):
        self.known_characters = known_characters
        self.web_confirmation = web_confirmation
        self.species_uses = species_uses
        self.other_fields = other_fields
        self.field_keys = field_keys

    def diagr_fault(self, english, chinese, evidence):
        """The first rule that refuses an entry of the agriculture
        dictionary, or None."""
        fault = gates.chinese_side_fault(chinese, self.known_characters) or \
            name_placeholder_fault(english, chinese)
        if fault:
            return fault
        if evidence.web_only():
            fault = self.web_confirmation.fault(english, chinese)
            if fault:
                return fault
        fault = self.species_uses.fault(english) or self.other_fields.fault(english, self.field_keys)
        if not fault and CEDICT not in evidence.sources:
            fault = latin_name_fault(english, self.species_uses.wordnet)
        return fault

    def digen_fault(self, english, chinese):
        fault = gates.chinese_side_fault(chinese, self.known_characters)
        if fault in ("inner space", "garbled character", "character unknown to CC-CEDICT",
                     "word-for-word dash"):
            return fault
        return name_placeholder_fault(english, chinese)


def latin_name_fault(english, wordnet):
    """A Latin binomial that WordNet does not know ("Aspidophoroides
    monopterygius"): nothing tells that the species has a use, and ECDICT's
    translations of such names are often of another species. A name whose
    second word is English ("Japanese white pine") is no binomial."""
    words = english.split()
    if selection.LATIN_NAME.match(english) and not wordnet.by_lemma.get(english.lower()) and \
            not wordnet.by_lemma.get(words[1]):
        return "Latin name of unknown use"
    return None


class Refusals:
    """How many entries each rule refused, with the first few of them."""

    EXAMPLES = 8

    def __init__(self):
        self.counts = collections.Counter()
        self.examples = collections.defaultdict(list)

    def add(self, rule, pair):
        self.counts[rule] += 1
        if len(self.examples[rule]) < self.EXAMPLES:
            self.examples[rule].append(pair)

    def __iadd__(self, other):
        for rule, count in other.counts.items():
            self.counts[rule] += count
            self.examples[rule].extend(other.examples[rule][:self.EXAMPLES - len(self.examples[rule])])
        return self


def apply(candidates, fault_of):
    """Removes the candidates a rule refuses; returns the refusals."""
    refused = Refusals()
    for pair in candidates:
        evidence = candidates.evidence(pair)
        if PROJECT in evidence.sources:
            continue
        fault = fault_of(pair, evidence)
        if fault:
            refused.add(fault, pair)
            candidates.remove(pair)
    return refused


def drop_marked_senses(candidates):
    """digen: the bound, literary and archaic senses of CC-CEDICT ("abundant
    (bound form)": 博) where the bare headword has a translation of several
    characters already, and its regional, dialect and colloquial words
    where the headword has a plain one."""
    bare_with_word = set()
    for (english, chinese) in candidates:
        if len(chinese) > 1 and not MARKED_REMARK.search(english):
            bare_with_word.add(english.lower())
    plain_word = {english for (english, chinese) in candidates
                  if len(chinese) > 1 and not candidates.evidence((english, chinese)).cedict_marked}
    refused = Refusals()
    for pair in candidates:
        english, chinese = pair
        evidence = candidates.evidence(pair)
        if evidence.sources & {PROJECT, ECDICT}:
            continue
        marked = MARKED_REMARK.search(english)
        bare = MARKED_REMARK.sub("", english).lower()
        if marked and bare in bare_with_word:
            refused.add("bound or literary sense", pair)
            candidates.remove(pair)
        elif evidence.cedict_marked and english in plain_word:
            # "policeman": 员警 (Taiwan) and "cicada": 蟭蟟 (dialect) beside
            # the standard word.
            refused.add("regional or colloquial sense", pair)
            candidates.remove(pair)
    return refused


def drop_bound_single_characters(candidates):
    """digen: a single character that only CC-CEDICT offers, beside a
    translation of several characters, is a bound or literary form that a
    reader does not use alone (惭 and 懅 for "ashamed", 惶 for
    "trepidation"): the word of several characters says it."""
    with_word = {bare_headword(english) for (english, chinese) in candidates if len(chinese) > 1}
    refused = Refusals()
    for pair in candidates:
        english, chinese = pair
        if len(chinese) == 1 and candidates.evidence(pair).sources == {CEDICT} and \
                bare_headword(english) in with_word:
            refused.add("bound single character", pair)
            candidates.remove(pair)
    return refused


def drop_rare_words(candidates, usage):
    """digen: a word that only CC-CEDICT offers and that no ECDICT row uses
    (诸般 for "various", 欢容 for "joyous"), where the headword has a word
    in common use: literary and rare words would stand beside the one a
    reader wants."""
    usual = {english for (english, chinese) in candidates if usage.get(chinese, 0) > 0}
    refused = Refusals()
    for pair in candidates:
        english, chinese = pair
        if candidates.evidence(pair).sources == {CEDICT} and usage.get(chinese, 0) == 0 and \
                english in usual:
            refused.add("rare word beside a usual one", pair)
            candidates.remove(pair)
    return refused
