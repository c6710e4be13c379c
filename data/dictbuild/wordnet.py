"""WordNet's synsets, read from its data.* files, and the English lemmas
whose senses belong to agriculture.

Only what the selection needs is kept: each synset's words, part of speech,
lexicographer file, pointers and gloss.
"""

import collections
import re

PARTS_OF_SPEECH = ("noun", "verb", "adj", "adv")
# Pointer part-of-speech letters; satellite adjectives count as adjectives.
POS_LETTER = {"n": "n", "v": "v", "a": "a", "s": "a", "r": "r"}
HYPONYM_POINTERS = ("~", "~i")
DERIVATION_POINTER = "+"
TOPIC_DOMAIN_POINTER = ";c"


class Synset:
    __slots__ = ("key", "lexfile", "words", "pointers", "gloss")

    def __init__(self, key, lexfile, words, pointers, gloss):
        self.key = key
        self.lexfile = lexfile
        self.words = words
        self.pointers = pointers
        self.gloss = gloss


def parse_data_line(pos, line):
    head, _, gloss = line.partition(" | ")
    fields = head.split()
    offset, lexfile = fields[0], int(fields[1])
    count = int(fields[3], 16)
    words = [re.sub(r"\((a|p|ip)\)$", "", fields[4 + 2 * i]).replace("_", " ")
             for i in range(count)]
    i = 4 + 2 * count
    pointer_count = int(fields[i])
    i += 1
    pointers = []
    for _ in range(pointer_count):
        symbol, target, target_pos = fields[i], fields[i + 1], fields[i + 2]
        pointers.append((symbol, (POS_LETTER[target_pos], target)))
        i += 4
    return Synset((pos[0], offset), lexfile, words, pointers, gloss.strip())


class WordNet:
    def __init__(self, read_member):
        """read_member(name) gives the text of one dict/ file."""
        self.synsets = {}
        for pos in PARTS_OF_SPEECH:
            for line in read_member("data." + pos).splitlines():
                if line and not line.startswith(" "):
                    synset = parse_data_line(pos, line)
                    self.synsets[synset.key] = synset
        self.by_lemma = collections.defaultdict(list)
        for synset in self.synsets.values():
            for word in synset.words:
                self.by_lemma[word.lower()].append(synset)

    def hyponym_closure(self, roots):
        seen, todo = set(), list(roots)
        while todo:
            key = todo.pop()
            if key in seen or key not in self.synsets:
                continue
            seen.add(key)
            todo.extend(target for symbol, target in self.synsets[key].pointers
                        if symbol in HYPONYM_POINTERS)
        return seen

    def in_topic_domains(self, domains):
        return {s.key for s in self.synsets.values()
                if any(sym == TOPIC_DOMAIN_POINTER and t in domains for sym, t in s.pointers)}

    def derived(self, keys):
        return {t for key in keys for sym, t in self.synsets[key].pointers
                if sym == DERIVATION_POINTER}
