import collections
import unittest

from dictbuild import package, ranking
from dictbuild.candidates import Candidates


class TranslatorsOrder(unittest.TestCase):
    def order(self, candidates, usage=None):
        keys = ranking.Ranking(collections.Counter(usage or {})).keys(candidates)
        encoded = package.encode(keys, "diagr")
        text, _, _ = package.source_text(encoded)
        return [line.split(b";")[1].decode("gbk") for line in text.split(b"\r\n")[4:] if line]

    def test_glossary_first_then_ecdict_then_cedict_then_web_then_single_characters(self):
        candidates = Candidates()
        for position, term in enumerate(["玉蜀黍", "谷类", "谷粒"]):
            candidates.add_ecdict("corn", term, position)
        for position, term in enumerate(["老玉米", "苞米", "谷", "玉米"]):
            candidates.add_cedict("corn", term, (0, position))
        candidates.add_cedict("corn", "谷类", (1, 9))
        candidates.add_project("corn", "玉米", 0)
        candidates.add_ecdict("corn", "鸡眼", 3, web=True)
        self.assertEqual(self.order(candidates, {"老玉米": 1, "苞米": 3}),
                         ["玉米", "玉蜀黍", "谷类", "谷粒", "苞米", "老玉米", "鸡眼", "谷"])

    def test_ecdict_adjective_confirms_the_cedict_word(self):
        candidates = Candidates()
        candidates.add_ecdict("ashamed", "惭愧的", 0)
        candidates.add_ecdict("ashamed", "羞耻的", 1)
        for position, term in enumerate(["懅", "愧怍", "羞愧", "惭愧"]):
            candidates.add_cedict("ashamed", term, (0, position))
        self.assertEqual(self.order(candidates, {"羞愧": 5}),
                         ["惭愧", "惭愧的", "羞耻的", "羞愧", "愧怍", "懅"])

    def test_headwords_stay_sorted_ignoring_case(self):
        candidates = Candidates()
        candidates.add_cedict("rice", "米", (0, 0))
        candidates.add_project("Rice", "赖斯", 0)
        candidates.add_ecdict("corn", "玉米", 0)
        keys = ranking.Ranking(collections.Counter()).keys(candidates)
        text, _, _ = package.source_text(package.encode(keys, "diagr"))
        self.assertEqual(text.split(b"\r\n")[4:7], ["corn;玉米".encode("gbk"), "Rice;赖斯".encode("gbk"),
                                                    "rice;米".encode("gbk")])


if __name__ == "__main__":
    unittest.main()
