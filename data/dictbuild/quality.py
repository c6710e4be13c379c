"""The two figures of the data-quality report: how many common terms of the
field are headwords of diagr, and how many entries of a random sample of
diagr a reader judged to be of the field."""

import hashlib
import os

SAMPLE_SIZE = 300


def read_terms(path):
    with open(path, encoding="utf-8") as f:
        return [line.strip() for line in f if line.strip() and not line.startswith("#")]


def term_coverage(terms, english_headwords):
    """(found, missing terms) for exact headwords, ignoring case."""
    lowered = {e.lower() for e in english_headwords}
    missing = [t for t in terms if t.lower() not in lowered]
    return len(terms) - len(missing), missing


def sample(entries):
    """The entries whose digests come first: a random draw that stays the
    same for the entries that a change of the rules keeps, so that their
    verdicts keep counting."""
    def digest(pair):
        return hashlib.sha256(("%s;%s" % pair).encode("utf-8")).digest()
    return sorted(sorted(entries, key=digest)[:SAMPLE_SIZE])


def read_verdicts(path):
    """The judged sample: english TAB chinese TAB of the field TAB
    translation right. "y" or "n" in each; the translation of an entry
    that is not of the field is "-"."""
    verdicts = {}
    if os.path.exists(path):
        with open(path, encoding="utf-8") as f:
            for line in f:
                fields = line.rstrip("\n").split("\t")
                if len(fields) == 4 and not line.startswith("#"):
                    verdicts[(fields[0], fields[1])] = (fields[2], fields[3])
    return verdicts


def is_judged(verdict):
    return verdict is not None and verdict[0] in ("y", "n") and verdict[1] in ("y", "n", "-")


def write_unjudged(path, entries, verdicts):
    with open(path, "w", encoding="utf-8") as f:
        f.write("# english\tchinese\tof the field (y/n)\ttranslation right (y/n)\n")
        for english, chinese in entries:
            field, right = verdicts.get((english, chinese), ("?", "?"))
            f.write("%s\t%s\t%s\t%s\n" % (english, chinese, field, right))


class Report:
    """The data-quality report that make-dictionaries prints and
    data/README.md keeps."""

    def __init__(self, field_terms):
        self.field_terms = field_terms
        self.lines = []
        self.diagr = set()

    def add_dictionary(self, base, encoded, rows, entries, english_width, chinese_width,
                       source_size, package_size):
        texts = {(e.decode("ascii"), c.decode("gbk")) for e, c in encoded}
        if base == "diagr":
            self.diagr = texts
        ecdict_pairs = {(r.word, t) for r in rows for g in r.groups for t in g.terms} \
            if not hasattr(self, "_ecdict_pairs") else self._ecdict_pairs
        self._ecdict_pairs = ecdict_pairs
        own = len(texts & self.field_terms)
        from_ecdict = len((texts - self.field_terms) & ecdict_pairs)
        self.lines.append(
            "%s: %d entries (ECDICT %d, CC-CEDICT %d, project %d), English width %d, "
            "Chinese width %d, source %d bytes, package %d bytes"
            % (base, len(texts), from_ecdict, len(texts) - own - from_ecdict, own,
               english_width, chinese_width, source_size, package_size))

    def add_quality(self, term_list, verdicts_path):
        terms = read_terms(term_list)
        headwords = [e for e, _ in self.diagr]
        found, missing = term_coverage(terms, headwords)
        self.lines.append("common terms of the field found as diagr headwords: %d of %d (%.1f%%)"
                          % (found, len(terms), 100.0 * found / len(terms)))
        without_own = [e for e, c in self.diagr if (e, c) not in self.field_terms]
        found_sources, _ = term_coverage(terms, without_own)
        self.lines.append("  of them from the three sources alone: %d (%.1f%%)"
                          % (found_sources, 100.0 * found_sources / len(terms)))
        if missing:
            self.lines.append("  missing: %s" % ", ".join(missing))
        drawn = sample(self.diagr)
        verdicts = read_verdicts(verdicts_path)
        judged = [verdicts.get(pair) for pair in drawn]
        if all(is_judged(v) for v in judged):
            of_field = sum(1 for v in judged if v[0] == "y")
            right = sum(1 for v in judged if v == ("y", "y"))
            self.lines.append("random sample of %d diagr entries judged of the field: %d (%.1f%%); "
                              "of the field with a right translation: %d (%.1f%%)"
                              % (len(drawn), of_field, 100.0 * of_field / len(drawn),
                                 right, 100.0 * right / len(drawn)))
        else:
            write_unjudged(verdicts_path, drawn, verdicts)
            self.lines.append("random sample: %d of %d entries are not judged yet; "
                              "judge them in %s and run again"
                              % (sum(1 for v in judged if not is_judged(v)), len(drawn), verdicts_path))

    def text(self):
        return "\n".join(self.lines)
