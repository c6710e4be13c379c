import os
import string
import tempfile
import unittest

from dictbuild import quality


class TermList(unittest.TestCase):
    def test_english_and_chinese_sections_and_recall(self):
        text = "# header\n# crops\nNo-till\nbolting\n# 中文: crop production\n墒情\n保墒\n"
        with tempfile.TemporaryDirectory() as folder:
            path = os.path.join(folder, "terms.txt")
            with open(path, "w", encoding="utf-8") as f:
                f.write(text)
            english, chinese = quality.read_term_list(path)
        self.assertEqual((english, chinese), (["No-till", "bolting"], ["墒情", "保墒"]))
        self.assertEqual(quality.term_recall(english, ["no-till", "Bolting stage"], True), (1, ["bolting"]))
        self.assertEqual(quality.term_recall(chinese, ["墒情"], False), (1, ["保墒"]))


class UniformSample(unittest.TestCase):
    def test_the_draw_is_seeded_and_spread_over_the_alphabet(self):
        lines = ["%s%04d;x" % (letter, i) for letter in string.ascii_lowercase for i in range(400)]
        first = quality.uniform_sample(lines, 300, "seed-a")
        self.assertEqual(first, quality.uniform_sample(lines, 300, "seed-a"))
        self.assertNotEqual(first, quality.uniform_sample(lines, 300, "seed-b"))
        self.assertEqual(len(set(first)), 300)
        # A constant random source draws whole alphabetical blocks; a
        # uniform draw of 300 from 26 equal blocks touches nearly all.
        self.assertGreaterEqual(len({line[0] for line in first}), 24)


if __name__ == "__main__":
    unittest.main()
