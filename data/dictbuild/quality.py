"""The data-quality report that make-dictionaries prints and data/README.md
keeps: what each source and each rule contributed, the recall of a list of
common terms of the field written before looking at the data, and uniform
random samples of the delivered packages judged entry by entry."""

import collections
import hashlib
import os
import subprocess

from .candidates import CEDICT, ECDICT, ECDICT_WEB, PROJECT
from .package import english_bytes

SAMPLE_SIZES = {"diagr": 300, "digen": 150}
CHINESE_HEADING = "# 中文"


def read_term_list(path):
    """(English terms, Chinese terms) of the list: the Chinese ones stand
    under headings that begin with "# 中文"."""
    english, chinese = [], []
    target = english
    with open(path, encoding="utf-8") as f:
        for line in f:
            line = line.strip()
            if line.startswith(CHINESE_HEADING):
                target = chinese
            elif line and not line.startswith("#"):
                target.append(line)
    return english, chinese


def term_recall(terms, headwords, fold_case):
    """(found, missing) for exact headwords."""
    known = {h.lower() for h in headwords} if fold_case else set(headwords)
    missing = [t for t in terms if (t.lower() if fold_case else t) not in known]
    return len(terms) - len(missing), missing


def random_source_command(seed):
    """A cryptographic stream for shuf: AES-256 in counter mode keyed by
    the seed. shuf's own default would not be reproducible, and a constant
    stream (yes N) draws whole alphabetical blocks."""
    return ("openssl enc -aes-256-ctr -pass pass:%s -nosalt -pbkdf2 </dev/zero 2>/dev/null" % seed)


def package_seed(base, package_path):
    """The seed of a package's draw: its name and the digest of its bytes,
    so that every new package gets a fresh draw and the same package the
    same one."""
    with open(package_path, "rb") as f:
        return "tevo-%s-%s" % (base, hashlib.sha256(f.read()).hexdigest()[:16])


def uniform_sample(lines, size, seed):
    """size lines drawn uniformly with shuf from the seeded stream."""
    text = "".join(line + "\n" for line in lines)
    command = "shuf -n %d --random-source=<(%s)" % (size, random_source_command(seed))
    result = subprocess.run(["bash", "-c", command], input=text.encode("utf-8"),
                            stdout=subprocess.PIPE, check=True)
    return result.stdout.decode("utf-8").splitlines()


def read_judgements(path):
    """entry TAB verdict(s) TAB ... TAB reason; "?" marks an entry not
    judged yet."""
    judged = {}
    if os.path.exists(path):
        with open(path, encoding="utf-8") as f:
            for line in f:
                fields = line.rstrip("\n").split("\t")
                if fields and not line.startswith("#") and fields[0] != "entry":
                    judged[fields[0]] = fields[1:]
    return judged


def write_judgements(path, header, drawn, judged, columns):
    with open(path, "w", encoding="utf-8") as f:
        f.write(header + "\n")
        for entry in drawn:
            fields = judged.get(entry) or ["?"] * columns + [""]
            f.write("\t".join([entry] + fields) + "\n")


def source_counts(candidates, delivered):
    """Delivered entries by where they were found. A delivered entry is
    the candidate as encoded (accents gone, spaces collapsed)."""
    by_encoded = {}
    for (english, chinese), evidence in candidates.items():
        encoded = english_bytes(english)
        if encoded:
            by_encoded.setdefault((encoded.decode("ascii"), chinese.strip()), set()).update(evidence.sources)
    counts = collections.Counter()
    for pair in delivered:
        sources = by_encoded.get(pair, set())
        if PROJECT in sources:
            counts["project"] += 1
        elif CEDICT in sources and (ECDICT in sources or ECDICT_WEB in sources):
            counts["ECDICT and CC-CEDICT"] += 1
        elif CEDICT in sources:
            counts["CC-CEDICT"] += 1
        else:
            counts["ECDICT"] += 1
    return counts


class Report:
    def __init__(self):
        self.lines = []

    def add_dictionary(self, base, dictionary, delivered, english_width, chinese_width,
                       source_size, package_size):
        counts = source_counts(dictionary.candidates, delivered)
        self.lines.append(
            "%s: %d entries (%s), English width %d, Chinese width %d, source %d bytes, package %d bytes"
            % (base, len(delivered), ", ".join("%s %d" % kv for kv in sorted(counts.items())),
               english_width, chinese_width, source_size, package_size))
        for rule, count in dictionary.refused.counts.most_common():
            self.lines.append("  refused: %-36s %6d  e.g. %s" % (
                rule, count, ", ".join("%s;%s" % p for p in dictionary.refused.examples[rule][:3])))

    def add_recall(self, term_list, diagr_pairs):
        english, chinese = read_term_list(term_list)
        for side, terms, headwords, fold in (
                ("English", english, [e for e, _ in diagr_pairs], True),
                ("Chinese", chinese, [c for _, c in diagr_pairs], False)):
            found, missing = term_recall(terms, headwords, fold)
            self.lines.append("common %s terms of the field found as diagr headwords: %d of %d (%.1f%%)"
                              % (side, found, len(terms), 100.0 * found / max(1, len(terms))))
            if missing:
                self.lines.append("  missing: %s" % ", ".join(missing))

    def judged_sample(self, base, lines, seed, path, header, is_judged):
        """The verdicts of the package's draw, or None after writing the
        entries not judged yet into the file with "?"."""
        drawn = uniform_sample(lines, SAMPLE_SIZES[base], seed)
        judged = read_judgements(path)
        self.lines.append("%s sample: %d entries drawn with shuf --random-source=<(%s)"
                          % (base, len(drawn), random_source_command(seed)))
        verdicts = [judged.get(entry) for entry in drawn]
        if all(v and is_judged(v) for v in verdicts):
            return verdicts
        write_judgements(path, header, drawn, judged, header.count("\t") - 1)
        self.lines.append("  not judged yet: judge them in %s and run again" % path)
        return None

    def add_diagr_sample(self, lines, seed, path):
        verdicts = self.judged_sample("diagr", lines, seed, path,
                                      "entry\tin_field\ttranslation_ok\treason",
                                      lambda v: v[0] in ("Y", "N") and v[1] in ("Y", "P", "N"))
        if verdicts is None:
            return
        n = len(verdicts)
        of_field = sum(v[0] == "Y" for v in verdicts)
        right = sum(v[0] == "Y" and v[1] == "Y" for v in verdicts)
        wrong = sum(v[1] == "N" for v in verdicts)
        self.lines.append("  of the field: %d (%.1f%%); of the field and rightly translated: %d (%.1f%%); "
                          "wrongly translated: %d (%.1f%%)"
                          % (of_field, 100.0 * of_field / n, right, 100.0 * right / n,
                             wrong, 100.0 * wrong / n))

    def add_digen_sample(self, lines, seed, path):
        verdicts = self.judged_sample("digen", lines, seed, path, "entry\ttranslation\treason",
                                      lambda v: v[0] in ("Y", "P", "N"))
        if verdicts is None:
            return
        n = len(verdicts)
        counts = collections.Counter(v[0] for v in verdicts)
        self.lines.append("  rightly translated: %d (%.1f%%); partly: %d (%.1f%%); wrongly: %d (%.1f%%)"
                          % (counts["Y"], 100.0 * counts["Y"] / n, counts["P"], 100.0 * counts["P"] / n,
                             counts["N"], 100.0 * counts["N"] / n))

    def text(self):
        return "\n".join(self.lines)
