"""The precision gates: named rules that refuse an entry of the agriculture
dictionary however it was selected. Each returns the reason for a refusal,
or None when the entry passes; the build counts the refusals per rule and
prints them in the data-quality report."""

import re

from . import field

# --- The Chinese side must be a clean term --------------------------------

CJK = re.compile(r"[\u4e00-\u9fff\u3400-\u4dbf]")
GREEK = re.compile(r"[\u0391-\u03a9\u03b1-\u03c9]")
# Brands, shops and companies that web-mined lines offer as translations
# ("莲花公司", "麦当劳快餐店", "猫尾巴西点蛋糕坊").
BRAND_OR_SHOP = re.compile(
    r"公司|集团|有限|品牌|商标|快餐|酒店|饭店|餐厅|餐馆|蛋糕|西点|专卖|连锁|超市|商行|"
    r"俱乐部|麦当劳|肯德基|蜂蜜忍冬")
# Sentences and descriptions rather than terms: pronouns, degree words,
# questions, "spotted" rendered as 发现, "popular with farmers".
SENTENCE = re.compile(
    r"[我你他她它们吗呢吧很]|什么|怎么|发现|欢迎|生日|送给|产于|用于|一只|一个|一种|"
    r"变成|被称为|叫做|俗称|之一|时间")


def chinese_side_fault(chinese, known_characters):
    """Why a Chinese side is not a clean term, or None. Every character
    must be an ideograph that CC-CEDICT uses somewhere (Greek letters pass:
    "α-淀粉酶"), with no spaces, no word-for-word dash, no brand or shop
    and no sentence; a doubled run of two or more characters ("兰花兰花")
    is a fault of the source."""
    if re.search(r"\s", chinese):
        return "inner space"
    for character in chinese:
        if GREEK.match(character) or character == "-":
            continue
        if not CJK.match(character):
            return "garbled character"
        if character not in known_characters:
            return "character unknown to CC-CEDICT"
    if " - " in chinese or chinese.startswith("-") or chinese.endswith("-"):
        return "word-for-word dash"
    if BRAND_OR_SHOP.search(chinese):
        return "brand or shop"
    if SENTENCE.search(chinese):
        return "sentence or explanation"
    if re.search(r"(..+)\1", chinese):
        return "doubled text"
    return None


# --- A web-mined term needs a second source -------------------------------

def stem_of_taxon_term(chinese):
    """The name a genus or family term gives its members: 苘麻属 gives 苘麻."""
    return re.sub(r"(?:亚?属|亚?科|目)$", "", chinese)


class WebConfirmation:
    """Whether a Chinese side found only in ECDICT's web-mined line is
    confirmed by another source:

    - CC-CEDICT has the same Chinese word with a gloss holding the English
      headword or one of its WordNet synonyms (a binomial names the same
      species), or
    - the species' genus has a confirmed Chinese term whose stem the side
      holds (Abutilon: 苘麻属, so Abutilon theophrasti: 苘麻, not 茼麻), or
    - a WordNet synonym (the binomial of a vernacular name, or the other
      way round) has the same Chinese side from a dictionary source.
    """

    def __init__(self, cedict_glosses, confirmed_terms, synonyms):
        # cedict_glosses: Chinese word -> lower-cased glosses joined by "|".
        # confirmed_terms: English word -> Chinese terms from a dictionary
        # source (ECDICT's own lines, CC-CEDICT).
        # synonyms: lower-cased English word -> its WordNet synonyms.
        self.cedict_glosses = cedict_glosses
        self.confirmed_terms = confirmed_terms
        self.synonyms = synonyms

    def names(self, english):
        return {english} | set(self.synonyms.get(english.lower(), ()))

    def fault(self, english, chinese):
        names = self.names(english)
        glosses = self.cedict_glosses.get(chinese, "")
        if any(re.search(r"(?<![a-z])%s(?![a-z])" % re.escape(n.lower()), glosses) for n in names):
            return None
        for name in names:
            if chinese in self.confirmed_terms.get(name, set()) and name != english:
                return None
            genus = name.split(" ", 1)[0] if " " in name and name[:1].isupper() else None
            if genus:
                for term in self.confirmed_terms.get(genus, set()) | self.confirmed_terms.get("genus " + genus, set()):
                    stem = stem_of_taxon_term(term)
                    if len(stem) >= 1 and stem != term and stem in chinese:
                        return None
        return "web-mined only"


# --- A species is of the field only when it has a use ---------------------

# WordNet 3.1 synsets under which a plant or an animal has a use on the
# farm, in the forest, in the fishery or in the garden.
USE_ROOTS = """
    07571428 food, solid food            00021445 food, nutrient
    11550963 crop                        12232878 vegetable (plant)
    07723196 vegetable (food)            07721676 edible fruit
    12672582 fruit tree                  13131674 nut tree
    07753057 edible nut                  12162012 cereal grass
    07818393 grain, cereal               07817067 forage
    07816067 feed, provender             13128453 timber tree
    15122728 wood                        14967718 lumber, timber
    11556538 ornamental                  11690372 flower (cultivated)
    13105873 weed                        01316879 pest
    01890115 livestock                   01320032 domestic animal
    01792381 poultry                     07660315 poultry (meat)
    02515569 food fish                   02155643 game
    07666058 game (meat)                 07827392 herb (culinary)
    02209508 bee                         02303449 silkworm
    01387328 parasite                    13013628 fungus
    02229081 grasshopper                 02254427 plant louse, aphid
    02251162 scale insect                02249280 whitefly
    02274549 thrips                      02261864 leafhopper
    02180624 weevil                      02182885 bark beetle
    02172149 leaf beetle                 02225918 termite
    01778954 tick                        02186509 louse
    02188133 bird louse                  02195815 botfly
    02198996 fruit fly                   01932753 nematode
    01782270 mite                        02333698 rat
    02332897 mouse                       01948326 slug
    02404662 bovine                      02414351 sheep
    02419165 goat                        02397655 swine
    02376801 equine
"""
# Fungi are kept whole: the rusts, smuts, mildews and moulds are the
# diseases of crops, and the edible ones are grown.

# A gloss that says the species is grown, eaten, or harms what is grown.
USE_GLOSS = re.compile(
    r"\b(?:cultivat\w*|grown|crops?|forage|fodder|timber|lumber|ornamentals?|"
    r"weeds?|weedy|pests?|edible|food|commercial\w*|garden\w*|hedges?|pasture|"
    r"grazing|livestock|cattle|poultry|sheep|orchards?|vegetables?|fruit trees?|"
    r"stored grain|parasit\w*|destructive|infest\w*|damag\w*|wood\b|hardwood|"
    r"softwood|valued for|game fish|sport fish|market|plant-eating|plant-sucking|"
    r"sucks? the juices|feeds? on (?:plants?|leaves|wood|conifers|cereals|grains?|fruits?|roots)|"
    r"bores?|larvae (?:burrow|feed|infest)|feed on blood|eaten|used (?:as|for|in)|source of|"
    r"yields?|fibers?|fibres?|oils?|rubber|resin|dyes?|planted|shade trees?|windbreaks?|"
    r"cultivars?|varieties|domesticated|bred|raised|salmon|trout|"
    # the crops and animals a pest lives on
    r"apples?|pears?|peaches|grapes?|citrus|cotton|corn|maize|wheat|rice|potato(?:es)?|"
    r"tomato(?:es)?|cabbages?|beans?|soybeans?|tobacco|alfalfa|clover|grains?|cereals?|"
    r"walnuts?|nuts?|goats?|pigs?|swine|horses?|chickens?|bees?|silkworms?|stored products?)\b",
    re.IGNORECASE)


class SpeciesUses:
    """Which WordNet names of plants and animals have a use."""

    ORGANISM_LEXFILES = {5, 20}  # noun.animal, noun.plant

    def __init__(self, wordnet):
        self.wordnet = wordnet
        roots = [("n", o) for o in field.offsets(USE_ROOTS)]
        self.useful = wordnet.hyponym_closure(roots)

    def organism_senses(self, word):
        return [s for s in self.wordnet.by_lemma.get(word.lower(), [])
                if s.key[0] == "n" and s.lexfile in self.ORGANISM_LEXFILES]

    def is_species(self, word):
        """Every noun sense of the word is a plant or an animal."""
        senses = [s for s in self.wordnet.by_lemma.get(word.lower(), []) if s.key[0] == "n"]
        return bool(senses) and all(s.lexfile in self.ORGANISM_LEXFILES for s in senses)

    def has_use(self, word):
        for synset in self.organism_senses(word):
            if synset.key in self.useful or USE_GLOSS.search(synset.gloss):
                return True
        return False

    def fault(self, english):
        """A plant or an animal with no use on the farm: a wild species."""
        if self.is_species(english) and not self.has_use(english):
            return "species without a use"
        return None


# --- Kinds of words that are not agriculture ------------------------------

# WordNet synsets whose hyponyms are of other fields even where their words
# hold a farm word: prepared dishes and drinks, and medical procedures.
# Chemical compounds are not among them: fertilisers and pesticides are.
OTHER_FIELD_ROOTS = """
    07572999 dish                        07572535 course (meal)
    07897775 beverage, drink             07711710 sandwich
    07598762 soup                        07637670 baked goods
    07625449 dessert                     01026334 medical procedure
    00672594 surgical procedure
"""
# Lexicographer files of people, feelings and communication: a farm word
# there is a figure of speech ("couch potato", "scapegoat", "cash cow").
FIGURATIVE_LEXFILES = {9, 10, 12, 18}  # cognition, communication, feeling, person


class OtherFields:
    def __init__(self, wordnet):
        self.wordnet = wordnet
        self.other = wordnet.hyponym_closure(("n", o) for o in field.offsets(OTHER_FIELD_ROOTS))

    def fault(self, english, field_keys):
        """Every WordNet sense of the word is a dish, a drink or a medical
        procedure (dairy products, being of the field, pass), or names a
        person, a feeling or an idea with no word of farming in its gloss:
        a figure of speech."""
        senses = [s for s in self.wordnet.by_lemma.get(english.lower(), []) if s.key[0] == "n"]
        if not senses or any(s.key in field_keys for s in senses):
            return None
        if all(s.key in self.other for s in senses):
            return "dish, drink or medicine"
        if all(s.lexfile in FIGURATIVE_LEXFILES and not field.GLOSS_PATTERN.search(s.gloss)
               for s in senses):
            return "figure of speech"
        return None
