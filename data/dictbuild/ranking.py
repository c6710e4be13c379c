"""The order of one headword's translations, as a translator would rank
them. The packages are written in this order and the index keeps the
written order for equal keys, so the window and tevo-cli show the usual
term first.

1. The project's glossary, in its own order: its first term for a
   headword is the standard one.
2. ECDICT's terms in its order of senses; at one place, the term that
   CC-CEDICT confirms first (惭愧 for "ashamed", where ECDICT writes 惭愧的).
3. CC-CEDICT's other terms of several characters, the commoner first:
   how many ECDICT rows use a term measures how usual it is.
4. Web-mined terms that another source confirmed.
5. Bound, literary and archaic single characters last.
"""

import collections

from .candidates import CEDICT, ECDICT_WEB


def adjectival_stem(chinese):
    """ECDICT writes adjectives with 的 and adverbs with 地: 惭愧的 is 惭愧."""
    return chinese[:-1] if len(chinese) > 2 and chinese[-1] in "的地" else chinese


def term_usage(ecdict_rows):
    """How many ECDICT rows give each Chinese term (adjectives counted on
    their stem as well)."""
    usage = collections.Counter()
    for row in ecdict_rows:
        terms = {t for g in row.groups for t in g.terms}
        usage.update(terms | {adjectival_stem(t) for t in terms})
    return usage


class Ranking:
    def __init__(self, usage):
        self.usage = usage

    def keys(self, candidates):
        """(english, chinese) -> a sort key; smaller keys come first among
        the translations of one headword."""
        ecdict_stems = collections.defaultdict(dict)
        for (english, chinese), evidence in candidates.items():
            if evidence.ecdict_position is not None:
                stem = adjectival_stem(chinese)
                known = ecdict_stems[english].get(stem)
                if known is None or evidence.ecdict_position < known:
                    ecdict_stems[english][stem] = evidence.ecdict_position
        keys = {}
        for (english, chinese), evidence in candidates.items():
            keys[(english, chinese)] = self.key(chinese, evidence, ecdict_stems[english])
        return keys

    def key(self, chinese, evidence, ecdict_stems):
        usage = -self.usage.get(chinese, 0)
        single = len(chinese) == 1
        if evidence.project_position is not None:
            return (0, (evidence.project_position, 0), 0, chinese)
        confirmed_position = ecdict_stems.get(chinese)
        if CEDICT in evidence.sources and confirmed_position is not None:
            return (1, (confirmed_position, 0), usage, chinese)
        if evidence.ecdict_position is not None:
            return (1, (evidence.ecdict_position, 1), usage, chinese)
        if CEDICT in evidence.sources and not single and not evidence.cedict_marked:
            return (2, (evidence.cedict_position[0], 0), usage, chinese)
        if ECDICT_WEB in evidence.sources and not single:
            return (3, (0, 0), usage, chinese)
        return (4, (0, 0), usage, chinese)
