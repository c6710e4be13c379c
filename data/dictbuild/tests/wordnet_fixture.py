"""A WordNet of a few synsets, written in the layout of its data.* files,
so that the rules that read WordNet can be tried on known cases."""

from dictbuild.wordnet import WordNet

# offset, lexfile, words, hypernym offset (or None), gloss
NOUNS = [
    ("00000001", 3, ["organism"], None, "a living thing"),
    ("11550963", 20, ["crop"], "00000001", "a cultivated plant that is grown commercially"),
    ("00000010", 20, ["wheat"], "11550963", "annual cereal grass"),
    ("00000011", 20, ["sand verbena", "Abronia villosa"], "00000001",
     "soft-haired sticky plant with heads of bright pink flowers; found in sandy soil"),
    ("00000012", 5, ["codling moth", "Carpocapsa pomonella"], "00000001",
     "a small grey moth whose larvae live in apples"),
    ("00000013", 5, ["oarfish", "Regalecus glesne"], "00000001", "thin deep-water tropical fish"),
    ("07572999", 13, ["dish"], None, "a particular item of prepared food"),
    ("00000020", 13, ["cappuccino"], "07572999", "equal parts of espresso and hot milk"),
    ("00000021", 18, ["couch potato"], None, "an idler who spends much time on a couch"),
    ("00000022", 18, ["farmhand"], None, "a hired hand on a farm"),
    ("00000023", 20, ["velvetleaf", "Abutilon theophrasti"], "00000001",
     "tall annual herb having velvety leaves"),
]


def hyponym_lines():
    """Each hypernym pointer has its hyponym pointer back, as in WordNet."""
    lines = []
    children = {}
    for offset, _, _, hypernym, _ in NOUNS:
        if hypernym:
            children.setdefault(hypernym, []).append(offset)
    for offset, lexfile, words, hypernym, gloss in NOUNS:
        word_part = " ".join("%s 0" % w.replace(" ", "_") for w in words)
        pointers = (["@ %s n 0000" % hypernym] if hypernym else []) + \
            ["~ %s n 0000" % c for c in children.get(offset, [])]
        lines.append("%s %02d n %02x %s %03d %s | %s" % (offset, lexfile, len(words), word_part,
                                                         len(pointers), " ".join(pointers), gloss))
    return "\n".join(lines) + "\n"


def small_wordnet():
    return WordNet(lambda name: hyponym_lines() if name == "data.noun" else "")
