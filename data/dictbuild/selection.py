"""Which entries go into which dictionary.

diagr (general agriculture) takes the English headwords of ECDICT that have
a sense of the field in WordNet, with the Chinese terms of that sense, and
the CC-CEDICT entries whose gloss is of the field and whose Chinese
headword holds a morpheme of the field. digen (common vocabulary) takes the
common ECDICT headwords (by corpus rank and learner lists) and every
CC-CEDICT entry. An everyday farm word is in both.
"""

import re

from . import field
from .candidates import Candidates
from .cedict import clean_gloss

# ECDICT headwords ranked beyond this in both corpora, and on no learner
# list, are rare or misspelt: digen leaves them out.
COMMON_RANK_LIMIT = 40000
# At most this many Chinese terms per English headword, so that a long
# list of near-synonyms does not bury the usual translation.
TERMS_PER_HEADWORD = {"diagr": 4, "digen": 4}
# Parts of speech of ECDICT mapped to WordNet's.
POS_OF_MARK = {"n": "n", "v": "v", "vt": "v", "vi": "v", "a": "a", "adj": "a",
               "adv": "r", "ad": "r"}
# Domain marks of ECDICT sense groups that are of the field.
FIELD_MARKS = {"植", "植物", "动", "鸟", "昆", "鱼", "农", "林", "兽", "畜", "园"}
# Of those, the marks that make a row a term of the field on their own:
# botany, insects, fish and farming. Zoology and birds take in the wild
# animals of every continent, so they only confirm other evidence.
OWN_FIELD_MARKS = {"植", "植物", "昆", "鱼", "农", "林", "兽", "畜", "园"}


ACT_LEXFILE = 4  # noun.act
ORGANISM_LEXFILES = {5, 20}  # noun.animal, noun.plant


class FieldLexicon:
    """The English lemmas with a sense of the field, by part of speech."""

    def __init__(self, wordnet):
        keys = wordnet.hyponym_closure(("n", o) for o in field.offsets(field.WORDNET_ROOTS))
        keys -= wordnet.hyponym_closure(("n", o) for o in field.offsets(field.WORDNET_EXCLUDED_ROOTS))
        keys |= wordnet.hyponym_closure(("v", o) for o in field.offsets(field.WORDNET_VERB_ROOTS))
        keys |= wordnet.in_topic_domains({("n", o) for o in field.offsets(field.WORDNET_DOMAINS)})
        keys |= {s.key for s in wordnet.synsets.values()
                 if s.lexfile not in field.EXCLUDED_LEXFILES and field.GLOSS_PATTERN.search(s.gloss)}
        # Verbs and acts derived from the field's words ("irrigate", "weeding");
        # derived nouns of other kinds ("mushroom cloud") are not of it.
        keys |= {k for k in wordnet.derived(keys)
                 if k[0] == "v" or wordnet.synsets[k].lexfile == ACT_LEXFILE}
        self.keys = keys
        self.pos_of = {}
        self.organisms = set()
        self.cased = set()
        for key in keys:
            synset = wordnet.synsets[key]
            self.cased.update(synset.words)
            if synset.lexfile in ORGANISM_LEXFILES:
                self.organisms.update(w.lower() for w in synset.words)
            for word in synset.words:
                self.pos_of.setdefault(word.lower(), set()).add(key[0])
        general = field.GENERAL_WORDS.split()
        for word in general:
            self.pos_of.setdefault(word, set()).update("nva")
        self.share = {}
        for word in self.pos_of:
            senses = wordnet.by_lemma.get(word, [])
            self.share[word] = sum(s.key in keys for s in senses) / len(senses) if senses else 1.0
        # A general word's first Chinese term is usually its everyday sense:
        # only terms that show the field are taken for it.
        self.share.update((word, 0.0) for word in general)
        for word in field.ENGLISH_EXCLUSIONS:
            self.pos_of.pop(word, None)

    def parts_of_speech(self, word):
        return self.pos_of.get(word.lower(), set())

    def is_organism(self, word):
        """A name of a plant or an animal."""
        return word.lower() in self.organisms

    def has_case_of(self, word):
        """A capitalised headword ("Swede") is not the lower-case lemma
        ("swede", the turnip)."""
        return word.islower() or word in self.cased

    def mostly_of_field(self, word):
        """More than half of the word's WordNet senses are of the field."""
        return self.share.get(word.lower(), 0.0) > 0.5


FALSE_FRIENDS = field.CHINESE_FALSE_FRIENDS.split()


def has_field_morpheme(chinese, morphemes):
    return any(m in chinese for m in morphemes) and not any(f in chinese for f in FALSE_FRIENDS)


def field_morphemes():
    return field.CHINESE_MORPHEMES.split()


def strong_morphemes():
    return field.STRONG_MORPHEMES.split()


def ecdict_strong_terms(row, strong):
    """The first terms of a common row's first sense group that mark the
    field on their own."""
    first = [g for g in row.groups if not g.mark or g.mark in FIELD_MARKS][:1]
    terms = first[0].terms[:3] if first else []
    return [t for t in terms if has_field_morpheme(t, strong)][:TERMS_PER_HEADWORD["diagr"]]


def ecdict_marked_terms(row, morphemes):
    """The first terms of the row's sense groups marked as botany, insects,
    fish or farming."""
    terms = [t for g in row.groups if g.mark in OWN_FIELD_MARKS for t in g.terms[:2]]
    terms += [t for g in row.groups if g.mark in FIELD_MARKS for t in g.terms[:2]
              if has_field_morpheme(t, morphemes)]
    return unique(terms)[:TERMS_PER_HEADWORD["diagr"]]


LATIN_NAME = re.compile(r"^[A-Z][a-z]+ [a-z]+(?: [a-z]+)?$")
# Last characters of Chinese names of kinds of plants and fungi, and of
# their diseases (黑穗病, 霜霉).
PLANT_ENDINGS = set("草树花菌豆麦稻瓜菜木藤兰竹杉桑麻棉茶椒葱蒜薯芋李桃梨枣柑橘"
                    "蕨苔藻蕉莓柿栗榆柳杨槐桉椰枫橡楝葵菊荷莲芹苣韭茄芥蓼芦苇禾粟黍稷荞"
                    "菇蘑松柏桦椴楸桐霉病藓蒿荆棘榕樟楠桂栎檀柚杏梅樱蕈芝葛薇蓟苋藜萝蓬稗"
                    "蔓桧萸枳楂檬榈")
# The same of animals. 马 and 牛 are left out: they end sayings and
# word-for-word renderings ("Virginia mallow": 弗吉尼亚州牛) as often as
# names of breeds.
ANIMAL_ENDINGS = set("虫鱼蛾蝇蝽螟蚜蝗螨蚊鲤鲫鲑鲈贝蟹虾蛤蝉蚁蜂蛛蝶螺鲹鳅鳗鲶鲷鲳鳕鲨鳟鲱"
                     "虱蚧蚋蜱鸡鸭鹅羊猪驴骡兔鹿")
TAXON_ENDINGS = PLANT_ENDINGS | ANIMAL_ENDINGS


def ecdict_field_terms(row, parts_of_speech, morphemes, common, mostly_of_field,
                       organism=False):
    """The Chinese terms of the row's senses of the field: those of the
    matching parts of speech (or marked as of the field), preferring terms
    that hold a morpheme of the field; else the first such term. Rare rows
    are machine-made more often than not: a rare row must show the field
    in its terms or its marks, and a rare Latin name in its terms."""
    groups = [g for g in row.groups
              if (POS_OF_MARK.get(g.pos) in parts_of_speech or g.mark in FIELD_MARKS
                  or not g.pos)]
    terms = [t for g in groups for t in g.terms]
    marked = [t for t in terms if has_field_morpheme(t, morphemes)]
    if not common and " " in row.word and organism:
        # A rare name of several words is often translated word for word
        # ("fragrant woodsia": 芬芳的森林); a term is trusted only when it
        # ends as the name of a kind of plant or animal and is not a phrase.
        marked = [t for t in marked if t[-1] in TAXON_ENDINGS and "的" not in t]
    if LATIN_NAME.match(row.word) and not common:
        # Web translations of Latin names are often of another species;
        # a term that ends as the name of a kind of plant or animal is
        # trusted, others are not.
        marked = [t for t in marked if t[-1] in TAXON_ENDINGS]
    if marked:
        return unique(marked)[:TERMS_PER_HEADWORD["diagr"]]
    if not common and not row.word.islower():
        return []
    # No term shows the field: the first one is right only when it is
    # short (a term, not an explanation) and the row is known or marked.
    if not mostly_of_field or not (common or any(g.mark in FIELD_MARKS for g in groups)):
        return []
    chosen = [t for t in terms[:1] if len(t) <= 5]
    return unique(chosen)[:TERMS_PER_HEADWORD["diagr"]]


def ecdict_common_terms(row):
    """The first term of each sense group. A group's later terms are
    near-synonyms or narrower senses more often than not (盗印者 for
    "pirate", 使服从 for "submit"); where one is the usual word, CC-CEDICT
    gives it too. Groups that expand an abbreviation ("eats": 设备准确度测
    试站) are no translation of the word, and a row with a sense of
    everyday language leaves its senses of special fields ("dig": [计] 数字)
    to the dictionaries of those fields."""
    groups = [g for g in row.groups if g.pos != "abbr" and g.terms]
    if any(not g.mark for g in groups):
        groups = [g for g in groups if not g.mark]
    return unique([g.terms[0] for g in groups])[:TERMS_PER_HEADWORD["digen"]]


def is_term_phrase(words):
    return " " in words and words.split(" ", 1)[0].lower() not in field.PHRASE_OPENERS


def unique(items):
    seen, kept = set(), []
    for item in items:
        if item not in seen:
            seen.add(item)
            kept.append(item)
    return kept


KEYWORD = None


def gloss_keyword_pattern():
    words = sorted({w.strip("()") for w in field.GLOSS_KEYWORDS.split()}, key=lambda w: (-len(w), w))
    return re.compile(r"(?<![A-Za-z])(?:%s)(?:s|es)?(?![A-Za-z])" % "|".join(map(re.escape, words)),
                      re.IGNORECASE)


# An entry with a figurative or word-for-word gloss is a saying: its other
# glosses use the farm word as an image.
IDIOM_MARK = re.compile(r"\b(?:fig\.|lit\.|idiom|saying|proverb)", re.IGNORECASE)


def without_remarks(english):
    """A gloss without its bracketed remarks: "vernalization (agriculture)"
    gives "vernalization"."""
    return re.sub(r"\s*\([^()]*\)", "", english).strip()


def is_term(bare):
    """A term, not a description or a saying: no comma, at most four words."""
    return "," not in bare and len(bare.split()) <= 4


def cedict_gloss_is_of_field(gloss, english, chinese, lexicon, keywords, morphemes):
    if field.GLOSS_EXCLUSIONS.search(gloss) or not has_field_morpheme(chinese, morphemes):
        return False
    if not english[:1].islower():
        return False  # a name ("Forest of Steles"), not the farm word
    bare = without_remarks(english).lower()
    if not is_term(bare):
        return False
    head = bare.rsplit(" ", 1)[-1]
    return bool(lexicon.parts_of_speech(bare) or lexicon.parts_of_speech(head)) or \
        keywords.fullmatch(head) is not None


# A gloss that names its species in Latin: "okra (Hibiscus esculentus)".
LATIN_REMARK = re.compile(r"\((?:[A-Z][a-z]+ [a-z]+(?: [a-z]+)?)\)")


def cedict_names_a_taxon(gloss, english, chinese):
    """A CC-CEDICT name of a kind of plant or fungus, given with its Latin
    name and a Chinese name that ends as such names do. Animals are left
    out: most named this way are wild (birds, sharks, deer)."""
    if not LATIN_REMARK.search(gloss):
        return False
    if chinese[-1] not in PLANT_ENDINGS or len(chinese) < 2:
        return False
    bare = without_remarks(english)
    return bare != "" and is_term(bare)


class RowView:
    """A row seen with other sense groups: the web-mined line included."""

    __slots__ = ("word", "groups")

    def __init__(self, word, groups):
        self.word = word
        self.groups = groups


def term_positions(groups):
    """Each term's place in the row, sense group by sense group."""
    positions = {}
    for group in groups:
        for term in group.terms:
            positions.setdefault(term, len(positions))
    return positions


# CC-CEDICT remarks that place a gloss in the field on their own.
FIELD_REMARK = re.compile(
    r"\((?:agriculture|agricultural|agr\.|botany|horticulture|forestry|veterinary|"
    r"of (?:cereal )?crops?|of cereals?|of grain|of livestock|of poultry|of plants?|"
    r"of fruits?|of seeds?|of silkworms?|of soil|of farmland|of cattle|of trees?)\)",
    re.IGNORECASE)
# Remarks of senses that are bound, literary, archaic, regional or
# colloquial: a reader looks for the standard modern word first.
MARKED_SENSE = re.compile(
    r"\((?:bound form|literary|archaic|old|classical|dialect|Tw|Taiwan|HK|Cantonese|coll\.|"
    r"colloquial|slang|Internet slang|regional|old-fashioned|euphemism|derog\.|vulgar|"
    r"honorific|humble|onom\.)\)", re.IGNORECASE)


class Selection:
    """The candidates of both dictionaries, before the gates."""

    def __init__(self):
        self.diagr = Candidates()
        self.digen = Candidates()


def add_ecdict_row(selection, row, lexicon, context):
    """The ECDICT terms of one row: those of the field for diagr (web-mined
    ones marked as such, for the confirmation gate), the common ones for
    digen."""
    morphemes, strong, term_keywords = context
    common = row.is_common(COMMON_RANK_LIMIT)
    positions = term_positions(row.groups)
    web_terms = {t for g in row.web_groups for t in g.terms} - set(positions)
    view = RowView(row.word, row.groups + row.web_groups)
    parts = lexicon.parts_of_speech(row.word) if lexicon.has_case_of(row.word) else set()
    chosen = []
    if parts:
        chosen = ecdict_field_terms(view, parts, morphemes, common, lexicon.mostly_of_field(row.word),
                                    lexicon.is_organism(row.word))
    elif is_term_phrase(row.word) and row.word.islower() and (
            term_keywords.search(row.word) or lexicon.mostly_of_field(row.word.rsplit(" ", 1)[-1])):
        chosen = ecdict_field_terms(view, {"n", "v", "a"}, morphemes, False, False)
    elif row.word.islower() and common:
        chosen = ecdict_strong_terms(row, strong)
    if not parts and row.word.islower():
        chosen = chosen + ecdict_marked_terms(row, morphemes)
    for term in chosen:
        web = term in web_terms
        selection.diagr.add_ecdict(row.word, term, positions.get(term, len(positions)), web=web)
    if common:
        for term in ecdict_common_terms(row):
            selection.digen.add_ecdict(row.word, term, positions[term])


def add_cedict_entry(selection, entry, order, lexicon, keywords, morphemes):
    idiomatic = any(IDIOM_MARK.search(g) for g in entry.glosses)
    for index, gloss in enumerate(entry.glosses):
        marked = MARKED_SENSE.search(gloss) is not None
        for english in clean_gloss(gloss):
            position = (index, order)
            selection.digen.add_cedict(english, entry.simplified, position, marked)
            if idiomatic or field.GLOSS_EXCLUSIONS.search(gloss):
                continue
            if FIELD_REMARK.search(gloss):
                # A field remark makes the gloss a term of the field; the
                # reader types its words without the remark.
                bare = without_remarks(english)
                if bare and is_term(bare):
                    selection.diagr.add_cedict(bare, entry.simplified, position, marked)
                selection.diagr.add_cedict(english, entry.simplified, position, marked)
            elif cedict_gloss_is_of_field(gloss, english, entry.simplified, lexicon, keywords,
                                          morphemes) or \
                    cedict_names_a_taxon(gloss, english, entry.simplified):
                selection.diagr.add_cedict(english, entry.simplified, position, marked)


def select(ecdict_rows, cedict_entries, lexicon, glossary):
    """The candidates of diagr and digen, with where each was found."""
    morphemes = field_morphemes()
    keywords = gloss_keyword_pattern()
    context = (morphemes, strong_morphemes(),
               re.compile(r"\b(?:%s)\b" % "|".join(field.TERM_KEYWORDS.split())))
    selection = Selection()
    for row in ecdict_rows:
        if row.word.isascii() and ";" not in row.word and row.groups + row.web_groups:
            add_ecdict_row(selection, row, lexicon, context)
    for order, entry in enumerate(cedict_entries):
        add_cedict_entry(selection, entry, order, lexicon, keywords, morphemes)
    # The project's glossary goes into both dictionaries.
    for position, (english, chinese) in enumerate(glossary):
        selection.diagr.add_project(english, chinese, position)
        selection.digen.add_project(english, chinese, position)
    return selection
