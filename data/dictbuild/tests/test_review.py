import os
import tempfile
import unittest

from dictbuild import review


class ReviewGate(unittest.TestCase):
    def test_verdicts_and_corrections(self):
        text = ("# english;chinese\tverdict\tcorrection\treason\n"
                "inflorescence;花序\tkeep\t\t\n"
                "inflorescence;花丛\tdrop\t\tflower cluster\n"
                "codling moth;苹果小卷蛾\tfix\t苹果蠹蛾\tanother species\n"
                "cup;茶杯\tdrop\t\tnot of the field\n")
        with tempfile.TemporaryDirectory() as folder:
            path = os.path.join(folder, "review.tsv")
            with open(path, "w", encoding="utf-8") as f:
                f.write(text)
            gate = review.Review.read(path)
        cases = [
            ("inflorescence", "花序", None),
            ("inflorescence", "花丛", "refused in review"),
            ("codling moth", "苹果小卷蛾", "refused in review"),
            ("pyralid moth", "螟蛾", "not reviewed"),
        ]
        for english, chinese, fault in cases:
            self.assertEqual(gate.fault(english, chinese), fault, english)
            # The common vocabulary refuses only what its review refused.
            refusal = None if fault == "not reviewed" else fault
            self.assertEqual(gate.refusal(english, chinese), refusal, english)
        self.assertEqual(gate.corrections(), [("codling moth", "苹果蠹蛾")])

    def test_a_missing_review_reviews_nothing(self):
        gate = review.Review.read("/nonexistent/review.tsv")
        self.assertEqual(gate.fault("rice", "水稻"), "not reviewed")

    def test_unreviewed_entries_are_written_for_review(self):
        with tempfile.TemporaryDirectory() as folder:
            path = os.path.join(folder, "unreviewed.tsv")
            review.write_unreviewed(path, [("rice", "水稻"), ("corn", "玉米")])
            gate = review.Review.read(path)
            with open(path, encoding="utf-8") as f:
                lines = f.read().splitlines()
        self.assertEqual(lines[1:], ["corn;玉米\t\t\t", "rice;水稻\t\t\t"])
        self.assertEqual(gate.fault("corn", "玉米"), "refused in review")  # no verdict yet


if __name__ == "__main__":
    unittest.main()
