"""The entries a dictionary may take, each with where it was found: the
gates need to know whether a term is web-mined only, and the order of a
headword's translations follows how well each term is attested."""

ECDICT = "ECDICT"
ECDICT_WEB = "ECDICT web"
CEDICT = "CC-CEDICT"
PROJECT = "project"


class Evidence:
    """Where one (english, chinese) pair was found."""

    __slots__ = ("sources", "ecdict_position", "cedict_position", "project_position", "cedict_marked")

    def __init__(self):
        self.sources = set()
        self.ecdict_position = None  # order of the term among the row's terms
        self.cedict_position = None  # (gloss index in its entry, entry order)
        self.project_position = None  # line order in the glossary
        self.cedict_marked = False  # a bound, literary or archaic sense

    def web_only(self):
        return self.sources == {ECDICT_WEB}


class Candidates:
    """(english, chinese) -> Evidence, for one dictionary."""

    def __init__(self):
        self.pairs = {}

    def _evidence(self, english, chinese):
        evidence = self.pairs.get((english, chinese))
        if evidence is None:
            evidence = self.pairs[(english, chinese)] = Evidence()
        return evidence

    def add_ecdict(self, english, chinese, position, web=False):
        evidence = self._evidence(english, chinese)
        evidence.sources.add(ECDICT_WEB if web else ECDICT)
        if not web and (evidence.ecdict_position is None or position < evidence.ecdict_position):
            evidence.ecdict_position = position

    def add_cedict(self, english, chinese, position, marked=False):
        evidence = self._evidence(english, chinese)
        evidence.sources.add(CEDICT)
        if evidence.cedict_position is None or position < evidence.cedict_position:
            evidence.cedict_position = position
            evidence.cedict_marked = marked

    def add_project(self, english, chinese, position):
        evidence = self._evidence(english, chinese)
        evidence.sources.add(PROJECT)
        if evidence.project_position is None or position < evidence.project_position:
            evidence.project_position = position

    def remove(self, pair):
        self.pairs.pop(pair, None)

    def __contains__(self, pair):
        return pair in self.pairs

    def __iter__(self):
        return iter(list(self.pairs))

    def __len__(self):
        return len(self.pairs)

    def items(self):
        return list(self.pairs.items())

    def evidence(self, pair):
        return self.pairs[pair]
