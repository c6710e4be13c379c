"""The project's reviews of entries from the sources. Each reviewed entry
was judged by the project's translators: kept, refused, or replaced by a
corrected Chinese term.

The agriculture dictionary delivers only kept entries, so an entry that a
change of the rules or of the sources brings in waits for review. The
common-vocabulary dictionary is reviewed headword by headword, the most
common first: there an entry not reviewed yet stays, and a reviewed one
stays only when it was kept."""

import os

KEEP, FIX, DROP = "keep", "fix", "drop"


class Review:
    def __init__(self, verdicts):
        # "english;chinese" -> (verdict, correction, reason)
        self.verdicts = verdicts

    @classmethod
    def read(cls, path):
        """english;chinese TAB verdict TAB correction TAB reason per line."""
        verdicts = {}
        if os.path.exists(path):
            with open(path, encoding="utf-8") as f:
                for line in f:
                    fields = line.rstrip("\n").split("\t")
                    if line.startswith("#") or len(fields) < 2 or ";" not in fields[0]:
                        continue
                    correction = fields[2].strip() if len(fields) > 2 else ""
                    reason = fields[3].strip() if len(fields) > 3 else ""
                    verdicts[fields[0]] = (fields[1].strip(), correction, reason)
        return cls(verdicts)

    def fault(self, english, chinese):
        """For the agriculture dictionary: only kept entries pass."""
        verdict = self.verdicts.get("%s;%s" % (english, chinese))
        if verdict is None:
            return "not reviewed"
        return self.refusal(english, chinese)

    def refusal(self, english, chinese):
        """For the common vocabulary: a reviewed entry that was not kept."""
        verdict = self.verdicts.get("%s;%s" % (english, chinese))
        if verdict is not None and verdict[0] != KEEP:
            return "refused in review"
        return None

    def corrections(self):
        """(english, chinese) of the entries whose Chinese the review
        corrected, in the file's order."""
        pairs = []
        for entry, (verdict, correction, _) in self.verdicts.items():
            if verdict == FIX and correction:
                pairs.append((entry.split(";", 1)[0], correction))
        return pairs


def write_unreviewed(path, pairs):
    """The selected entries that wait for review, in the review's layout
    with an empty verdict."""
    os.makedirs(os.path.dirname(path) or ".", exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        f.write("# english;chinese\tverdict (keep, fix, drop)\tcorrection\treason\n")
        for english, chinese in sorted(pairs):
            f.write("%s;%s\t\t\t\n" % (english, chinese))
