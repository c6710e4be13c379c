import unittest

from dictbuild import precision
from dictbuild.candidates import Candidates
from dictbuild.tests.wordnet_fixture import small_wordnet


class NamesAndLabels(unittest.TestCase):
    def test_placeholders_and_label_headwords(self):
        cases = [
            ("Abie", "人名", "name placeholder"),
            ("Ababa", "地名", "name placeholder"),
            ("place name", "亳", "label headword"),
            ("name of a river", "汾", "label headword"),
            ("name of a district in Shaanxi", "户县", "label headword"),
            ("old place name (in modern Beijing)", "厗奚", "label headword"),
            ("name of a famous necropolis", "酆都", "label headword"),
            ("name of river", "汾", "label headword"),
            ("place name in Guangdong", "滘", "label headword"),
            ("surname", "姓", None),  # a word of its own
            ("Smith", "姓氏", "name placeholder"),
            ("name of donor", "下款", None),  # a definition, not a label
            ("rice", "水稻", None),
        ]
        for english, chinese, fault in cases:
            self.assertEqual(precision.name_placeholder_fault(english, chinese), fault, english)


class LatinNames(unittest.TestCase):
    def test_unknown_binomials_are_refused(self):
        wordnet = small_wordnet()
        cases = [
            ("Aspidophoroides monopterygius", "Latin name of unknown use"),
            ("Abutilon theophrasti", None),  # WordNet knows it
            ("Sicilian wheat", None),  # an English word follows: no binomial
            ("wheat", None),
        ]
        for english, fault in cases:
            self.assertEqual(precision.latin_name_fault(english, wordnet), fault, english)


def candidates_of(rows):
    """rows: (english, chinese, source) with source "ec", "cc", "cc-marked"
    (a regional, literary or colloquial sense) or "project"."""
    candidates = Candidates()
    for i, (english, chinese, source) in enumerate(rows):
        if source == "ec":
            candidates.add_ecdict(english, chinese, i)
        elif source in ("cc", "cc-marked"):
            candidates.add_cedict(english, chinese, (0, i), marked=source == "cc-marked")
        else:
            candidates.add_project(english, chinese, i)
    return candidates


class DigenSingleCharactersAndMarkedSenses(unittest.TestCase):
    def test_bound_single_characters_go_beside_a_word(self):
        candidates = candidates_of([
            ("ashamed", "惭愧", "cc"), ("ashamed", "懅", "cc"), ("ashamed", "愧", "cc"),
            ("rice", "稻", "ec"), ("rice", "米", "cc"), ("rice", "水稻", "cc"),
            ("jade", "玉", "cc"),  # no word beside it: kept
            ("divulge", "泄露", "ec"), ("divulge (fig.)", "泄", "cc"),
        ])
        refused = precision.drop_bound_single_characters(candidates)
        self.assertEqual(refused.counts["bound single character"], 4)
        self.assertEqual(sorted(candidates), sorted([("ashamed", "惭愧"), ("rice", "稻"), ("rice", "水稻"),
                                                     ("jade", "玉"), ("divulge", "泄露")]))

    def test_marked_senses_go_where_the_headword_has_a_plain_word(self):
        candidates = candidates_of([
            ("abundant", "丰富", "ec"), ("abundant (bound form)", "博", "cc"),
            ("tiny (literary)", "眇", "cc"),  # "tiny" has nothing else: kept
            ("policeman", "警察", "cc"), ("policeman", "员警", "cc-marked"),
            ("cicada", "蟭蟟", "cc-marked"),  # the only word for it: kept
        ])
        precision.drop_marked_senses(candidates)
        self.assertEqual(sorted(candidates), sorted([("abundant", "丰富"), ("tiny (literary)", "眇"),
                                                     ("policeman", "警察"), ("cicada", "蟭蟟")]))


class DigenRareWords(unittest.TestCase):
    def test_a_rare_word_goes_beside_a_usual_one(self):
        candidates = candidates_of([
            ("various", "各种", "cc"), ("various", "诸般", "cc"),
            ("do as the natives do", "入境问俗", "cc"),  # nothing usual beside it
            ("joyous", "欢容", "cc"), ("joyous", "快乐的", "ec"),
            ("joyous", "欢欣", "project"),
        ])
        usage = {"各种": 12, "快乐的": 3}
        refused = precision.drop_rare_words(candidates, usage)
        self.assertEqual(sorted(refused.examples["rare word beside a usual one"]),
                         [("joyous", "欢容"), ("various", "诸般")])
        self.assertIn(("joyous", "欢欣"), candidates)


class ApplyingAGate(unittest.TestCase):
    def test_project_terms_pass_every_gate_and_refusals_are_counted(self):
        candidates = candidates_of([("corn", "鸡眼", "ec"), ("corn", "玉米", "project"), ("corn", "谷", "cc")])
        refused = precision.apply(candidates, lambda pair, evidence: "refused")
        self.assertEqual(list(candidates), [("corn", "玉米")])
        self.assertEqual(refused.counts["refused"], 2)
        self.assertEqual(refused.examples["refused"], [("corn", "鸡眼"), ("corn", "谷")])


if __name__ == "__main__":
    unittest.main()
