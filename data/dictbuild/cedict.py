"""CC-CEDICT's entries, read from the cc-cedict package's data file, and the
English headwords that one gloss gives.

A gloss becomes headwords a reader would type: pinyin, cross-references,
classifiers and word-for-word renderings go; a leading remark moves to the
end; a verb gloss "to irrigate" becomes "irrigate"; several senses
separated by ';' give one headword each.
"""

import json
import re
import unicodedata


class Entry:
    __slots__ = ("simplified", "glosses")

    def __init__(self, simplified, glosses):
        self.simplified = simplified
        self.glosses = glosses


def read_entries(module_text):
    """The package's data/all.js is one JavaScript module exporting a JSON
    object; its "all" array holds [traditional, simplified, pinyin,
    english (a string or a list of glosses), variants, classifiers]."""
    data = json.loads(module_text[module_text.index("{"):])
    entries = []
    for row in data["all"]:
        glosses = row[3] if isinstance(row[3], list) else [row[3]]
        entries.append(Entry(row[1], glosses))
    return entries


# Glosses that only point at other entries, name a measure word or a
# surname, or render an idiom word for word ("lit. ..."): they translate
# nothing by themselves.
CROSS_REFERENCE = re.compile(
    r"^(?:see(?: also)?\b|(?:[a-z]+ )?variant of\b|also written\b|also pr\.|"
    r"(?:taiwan )?pr\.|same as\b|used in\b|surname\b|cl:|"
    r"also called\b|also known as\b|written as\b|abbr\. to\b|"
    r"lit\.)",
    re.IGNORECASE)
ABBREVIATION = re.compile(r"^abbr\. (?:for|of)\s+(.*)$", re.IGNORECASE)
BRACKETED = re.compile(r"\[[^\]]*\]")
LEADING_REMARK = re.compile(r"^\(([^()]*)\)\s*")
PARENTHESISED = re.compile(r"\([^()]*\)")
# Punctuation that has a plain ASCII spelling.
PUNCTUATION = str.maketrans({
    "\u2018": "'", "\u2019": "'", "\u201c": '"', "\u201d": '"',
    "\u2013": "-", "\u2014": "-", "\u2026": "...", "\u00a0": " ",
})


def to_ascii(text):
    """Latin letters lose their accents (tone marks too); other non-ASCII
    characters are kept, so that the caller can reject the gloss."""
    text = text.translate(PUNCTUATION)
    decomposed = unicodedata.normalize("NFKD", text)
    return "".join(c for c in decomposed if not unicodedata.combining(c))


def split_outside_parentheses(text, separator):
    parts, depth, start = [], 0, 0
    for i, c in enumerate(text):
        if c == "(":
            depth += 1
        elif c == ")":
            depth = max(0, depth - 1)
        elif c == separator and depth == 0:
            parts.append(text[start:i])
            start = i + 1
    parts.append(text[start:])
    return parts


def tidy(text):
    text = re.sub(r"\(\s*\)", "", text)
    text = re.sub(r"\s+", " ", text)
    text = re.sub(r"\s+([,.;:!?)])", r"\1", text)
    text = re.sub(r"\(\s+", "(", text)
    return text.strip(" ,:")


def clean_gloss(raw):
    """The English headwords one gloss gives: none, one, or one per sense
    when the gloss lists senses separated by ';'."""
    gloss = BRACKETED.sub("", raw)  # pinyin of cross-references
    words = []
    for sense in split_outside_parentheses(gloss, ";"):
        word = clean_sense(sense)
        if word:
            words.append(word)
    return words


def clean_sense(sense):
    """One sense as an ASCII headword without ';', or None."""
    sense = sense.strip()
    # A leading remark such as "(slang)" moves to the end, so that prefix
    # search finds the word itself.
    remarks = []
    while True:
        match = LEADING_REMARK.match(sense)
        if not match:
            break
        remarks.append(to_ascii(match.group(1).strip()))
        sense = sense[match.end():]
    if CROSS_REFERENCE.match(sense):
        return None
    abbreviation = ABBREVIATION.match(sense)
    if abbreviation:
        sense = abbreviation.group(1)  # "abbr. for X": X is the meaning
    # Remarks holding Chinese or other non-ASCII text, or a ';', are
    # dropped; the rest of the sense must then be ASCII.
    sense = PARENTHESISED.sub(
        lambda m: m.group(0) if keeps_remark(m.group(0)) else "", to_ascii(sense))
    if not sense.isascii() or ";" in sense:
        return None
    sense = drop_leading_particle(tidy(sense))
    if not re.search(r"[A-Za-z0-9]", sense):
        return None
    suffix = "".join(" (%s)" % r for r in remarks if r and keeps_remark("(%s)" % r))
    return tidy(sense + suffix)



# A verb gloss names its verb with "to"; an English reader types the verb.
LEADING_PARTICLE = re.compile(r"^(?:to|a|an) (?=[a-z])")


def drop_leading_particle(sense):
    return LEADING_PARTICLE.sub("", sense, count=1)

# Remarks that name a Latin species, a region of usage or a zoological list
# say nothing a reader of the headword needs and make the field wide.
NOISE_REMARK = re.compile(r"^\((?:[A-Z][a-z]+ [a-z]+(?: [a-z]+)?|.*\bspecies\b.*|Tw|Taiwan|"
                          r"PRC|HK|Cantonese|old|archaic|dialect|loanword|.*\bi\.e\..*)\)$")


def keeps_remark(remark):
    return remark.isascii() and ";" not in remark and not NOISE_REMARK.match(remark)
