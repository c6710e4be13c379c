import unittest

from dictbuild import gates
from dictbuild.tests.wordnet_fixture import small_wordnet

KNOWN = set("花序聚伞萎叶腰果树苘麻银杉属玉米水稻免耕墒情菊科α淀粉酶加拿大一枝黄沿海兰发现乔皮耶杂草"
            "猫尾巴西点蛋糕坊很受农民欢迎的七星瓢虫雌雄同")


class ChineseSideFault(unittest.TestCase):
    def test_clean_terms_pass(self):
        for term in ["聚伞花序", "萎叶", "腰果树", "墒情", "α淀粉酶", "加拿大一枝黄花"]:
            self.assertIsNone(gates.chinese_side_fault(term, KNOWN), term)

    def test_faults_are_named(self):
        cases = [
            ("д叶", "garbled character"),
            ("聚щ花序", "garbled character"),
            ("┐如树", "garbled character"),
            ("萎\u200b叶", "garbled character"),
            ("雌雄 同花", "inner space"),
            ("发现乔 - 皮耶杂草", "inner space"),
            ("发现乔-皮耶杂草", "sentence or explanation"),
            ("猫尾巴西点蛋糕坊", "brand or shop"),
            ("很受农民欢迎的七星瓢虫", "sentence or explanation"),
            ("沿海兰花兰花", "doubled text"),
            ("蘭花", "character unknown to CC-CEDICT"),
        ]
        for term, fault in cases:
            self.assertEqual(gates.chinese_side_fault(term, KNOWN), fault, term)


class WebConfirmationRule(unittest.TestCase):
    def confirmation(self):
        return gates.WebConfirmation(
            cedict_glosses={"百子莲": "agapanthus|lily of the nile", "苹果蠹蛾": "codling moth"},
            confirmed_terms={"Abutilon": {"苘麻属"}, "Carpocapsa pomonella": {"苹果蠹蛾"}},
            synonyms={"codling moth": {"Carpocapsa pomonella"}})

    def test_confirmed_and_refused(self):
        cases = [
            ("agapanthus", "百子莲", None),  # CC-CEDICT glosses it
            ("Abutilon theophrasti", "苘麻", None),  # holds the genus' stem
            ("Abutilon theophrasti", "茼麻", "web-mined only"),
            ("codling moth", "苹果蠹蛾", None),
            ("Cathaya", "步森集团有限公司", "web-mined only"),
            ("caranda", "李婷", "web-mined only"),
        ]
        rule = self.confirmation()
        for english, chinese, fault in cases:
            self.assertEqual(rule.fault(english, chinese), fault, (english, chinese))

    def test_a_gloss_must_name_the_whole_word(self):
        rule = gates.WebConfirmation({"猫": "cat"}, {}, {})
        self.assertEqual(rule.fault("cat", "猫"), None)
        self.assertEqual(rule.fault("catalpa", "猫"), "web-mined only")
        self.assertEqual(rule.fault("cat's-tail", "猫"), "web-mined only")


class SpeciesAndOtherFields(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.wordnet = small_wordnet()
        cls.uses = gates.SpeciesUses(cls.wordnet)
        cls.other = gates.OtherFields(cls.wordnet)

    def test_a_species_needs_a_use(self):
        cases = [
            ("wheat", None),  # under crop
            ("codling moth", None),  # its gloss names a crop
            ("Abronia villosa", "species without a use"),
            ("oarfish", "species without a use"),
            ("rice paddy", None),  # not a species WordNet knows
        ]
        for word, fault in cases:
            self.assertEqual(self.uses.fault(word), fault, word)

    def test_dishes_and_figures_of_speech_are_out(self):
        cases = [
            ("cappuccino", set(), "dish, drink or medicine"),
            ("couch potato", set(), "figure of speech"),
            ("farmhand", set(), None),  # its gloss speaks of a farm
            ("cappuccino", {("n", "00000020")}, None),  # a sense of the field wins
            ("wheat", set(), None),
        ]
        for word, field_keys, fault in cases:
            self.assertEqual(self.other.fault(word, field_keys), fault, word)


if __name__ == "__main__":
    unittest.main()
