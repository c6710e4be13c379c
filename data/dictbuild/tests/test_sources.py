import unittest

from dictbuild import ecdict, selection
from dictbuild.cedict import clean_gloss


class EcdictSenseGroups(unittest.TestCase):
    def test_names_and_web_lines_are_not_sense_groups(self):
        cases = [
            # translation, the row's terms, its web-mined terms
            ("n. 灌木\\n[人名] 布什", ["灌木"], []),
            ("n. 银杉属\\n[网络] 凯喜雅；步森集团有限公司", ["银杉属"], ["凯喜雅", "步森集团有限公司"]),
            ("n. 【植】问荆\\n[网络] 猫尾巴西点蛋糕坊", ["问荆"], ["猫尾巴西点蛋糕坊"]),
            ("[地名] 英国\\n[电影] 无名", [], []),
        ]
        for translation, terms, web in cases:
            row = ecdict.Row({"word": "w", "translation": translation, "tag": "", "collins": "",
                              "oxford": "", "bnc": "", "frq": "", "exchange": ""})
            self.assertEqual([t for g in row.groups for t in g.terms], terms, translation)
            self.assertEqual([t for g in row.web_groups for t in g.terms], web, translation)

    def test_inline_field_mark_reads_as_a_mark(self):
        groups = ecdict.sense_groups("n. 【植】问荆")
        self.assertEqual((groups[0].pos, groups[0].mark, groups[0].terms), ("n", "植", ["问荆"]))

    def test_common_terms_are_the_first_of_each_everyday_sense(self):
        cases = [
            ("n. 灌木\\n[人名] 布什", ["灌木"]),
            ("vt. 挖, 翻土, 发掘\\nvi. 挖掘\\n[计] 数字, 数位", ["挖", "挖掘"]),
            ("abbr. 设备准确度测试站", []),
            ("[计] 数字, 数位", ["数字"]),  # no everyday sense: the field's stays
            ("a. 惭愧的, 羞耻的", ["惭愧的"]),
        ]
        for translation, terms in cases:
            row = ecdict.Row({"word": "w", "translation": translation, "tag": "cet4", "collins": "",
                              "oxford": "", "bnc": "", "frq": "", "exchange": ""})
            self.assertEqual(selection.ecdict_common_terms(row), terms, translation)


class CedictFieldRemarks(unittest.TestCase):
    def test_field_remark_gives_the_bare_headword_to_diagr(self):
        class Entry:
            simplified = "抽穗"
            glosses = ["(of cereal crops) to head", "to ear"]

        class NoLexicon:
            def parts_of_speech(self, word):
                return set()

        chosen = selection.Selection()
        selection.add_cedict_entry(chosen, Entry(), 0, NoLexicon(), selection.gloss_keyword_pattern(),
                                   selection.field_morphemes())
        self.assertIn(("head", "抽穗"), chosen.diagr)
        self.assertIn(("head (of cereal crops)", "抽穗"), chosen.diagr)
        self.assertNotIn(("ear", "抽穗"), chosen.diagr)
        self.assertIn(("ear", "抽穗"), chosen.digen)

    def test_marked_senses_keep_their_remark(self):
        self.assertEqual(clean_gloss("(bound form) abundant"), ["abundant (bound form)"])


if __name__ == "__main__":
    unittest.main()
