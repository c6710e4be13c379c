"""What belongs to agriculture: the reviewed lists that the selection rules
read. Each list is short enough to review by eye; change a rule here, run
make-dictionaries, and read the data-quality report it prints."""

import re

# WordNet 3.1 noun synsets (by offset) whose hyponyms are agricultural: the
# organisms, products, places, tools, people and acts of the field. Whole
# kingdoms are taken only for plants and fungi; of the animals only those
# that are farmed, fished or fought as pests.
WORDNET_ROOTS = """
    00017402 plant, flora                 13107668 plant part
    13013628 fungus                       11550963 crop
    13106624 crop, harvest (yield)        07818393 grain, cereal (food)
    12162012 cereal grass                 07721456 produce
    07721676 edible fruit                 07753057 edible nut
    07723196 vegetable                    12232878 vegetable (plant)
    07859751 dairy product                07816067 feed, provender
    07817067 forage, pasture (fodder)     07818002 hay
    07817318 silage                       14830069 chaff, husk
    14984078 straw                        07584671 flour
    07820876 paddy (rice)                 07665463 meat
    07660315 poultry (meat)
    01320032 domestic animal              01890115 livestock
    01792381 domestic fowl, poultry       02405077 cattle
    02404662 bovine                       02414351 sheep
    02419165 goat                         02397655 swine
    02376801 equine                       02209508 bee
    02303449 silkworm                     02514684 fish
    02515569 food fish                    01943377 mollusk, shellfish
    01977414 crustacean                   02162607 insect
    01782270 mite                         01932753 nematode
    01316879 pest                         01387328 parasite
    14300438 plant disease                14276606 animal disease
    14238813 blight                       14301157 rust (disease)
    14307134 smut (disease)               14306680 wilt (disease)
    14302919 canker (plant)
    14883495 fertilizer                   15004774 pesticide
    14887672 manure                       14842271 compost
    03803418 mulch                        14868863 soil, dirt
    09358146 land, ground, soil           09283813 cultivated land
    08633625 pasture (land)               08631804 paddy field
    03327885 farm machine                 03327515 farm building
    03973894 plow                         03501737 harrow
    03151512 cultivator, tiller           04472736 tractor
    04220420 sickle                       03529754 hoe
    04296165 sprinkler                    03468764 orchard, grove
    03422255 garden (plot)                04059554 ranch
    04543333 vineyard                     13273412 plantation
    03462844 greenhouse                   04227317 silo
    02796518 barn                         04302017 stable
    03457393 granary                      03355726 fishery
    03355882 fish farm                    08598827 hatchery
    03164201 dairy farm                   02669573 slaughterhouse
    10098586 farmer                       09799231 agriculturist
    09799561 agronomist                   10191239 herder
    10140190 gardener, nurseryman         10140328 gardener
    10124525 forester                     10113427 fisherman
    09866163 beekeeper                    10769383 veterinarian
    09893365 breeder
    00918295 farming, agriculture         00919042 animal husbandry
    00920197 gardening, horticulture      06081484 forestry
    06075369 agronomy                     00455145 fishing (occupation)
    00925117 sericulture                  00918116 apiculture
    00917978 aquaculture                  01129030 viticulture
    01059555 irrigation                   01017252 harvest
    00921327 planting                     07449073 fertilization (of land)
    00916760 breeding                     00919990 tillage
    00842752 grazing                      00360969 pruning
    00380396 grafting
    13508410 germination                  13460743 flowering
    13533441 ripening, maturation         13558632 photosynthesis
    01463098 egg                          01329963 hybrid, crossbreed
    08615857 grassland
"""

# Animals kept for company rather than for farming, taken out of the
# domestic animals above: dogs and cats with all their breeds.
WORDNET_EXCLUDED_ROOTS = """
    02086723 dog                          02124272 cat, true cat
"""

# Verb synsets of the field, with their more specific verbs.
WORDNET_VERB_ROOTS = """
    01745745 plow                          01745327 cultivate, crop, work
    01743695 grow, raise, farm             01322669 reap, harvest
    01503512 sow, seed                     00503838 fertilize, feed
    01746296 harrow                        01746437 hoe
    02087334 manure                        01578996 graze
    01579309 pasture                       00313972 weed
    01180398 fodder                        01570669 afforest
"""

# WordNet topic domains whose members are agricultural.
WORDNET_DOMAINS = """
    00918295 farming  00919042 animal husbandry  00920197 gardening
    06081484 forestry  06074973 veterinary medicine  06076105 botany
    00455145 fishing  06081825 entomology
"""

# A synset whose gloss speaks of these is about farming even where the
# hierarchy does not say so ("crop rotation", "combine", "seed drill").
GLOSS_PATTERN = re.compile(
    r"\b(?:farm(?:s|ing|land|er|ers)?|crops?|livestock|cattle|poultry|"
    r"agricultur\w*|tillage|tilling|plow\w*|plough\w*|harvest\w*|"
    r"fertiliz\w*|fertilis\w*|pesticid\w*|herbicid\w*|insecticid\w*|"
    r"irrigat\w*|orchards?|grazing|fodder|forage|silage|seedlings?|"
    r"sowing|cultivated (?:land|plants?|soil)|arable|husbandry|"
    r"forestry|horticultur\w*|veterinar\w*|dairy|sericultur\w*)\b",
    re.IGNORECASE)

# Lexicographer files whose synsets never count as agricultural, whatever
# their gloss says: names of people, groups, places, and feelings.
EXCLUDED_LEXFILES = {3, 12, 14, 15, 16, 18}  # Tops, feeling, group, location, motive, person


def offsets(table):
    return re.findall(r"\b(\d{8})\b", table)


# Chinese morphemes of the field. A Chinese headword of CC-CEDICT whose
# gloss is agricultural must hold one of them, so that idioms and figures
# of speech built on a farm word ("a sheep in wolf's clothing", "fruits of
# one's labor") stay out; and of the terms of an English headword of the
# field, those holding one are preferred ("harrow": 耙, not 哈罗公学).
CHINESE_MORPHEMES = """
    农 耕 犁 耙 锄 镰 耘 垄 畦 秧 苗 稻 麦 粟 黍 稷 禾 穗 谷 粮 豆 薯 棉 麻
    桑 蚕 茶 烟草 甘蔗 甜菜 油菜 花生 芝麻 玉米 高粱 荞 菜 瓜 果 桃 梨 李 杏
    橘 柑 橙 柚 蕉 葡萄 苹 枣 柿 栗 核桃 莓 椒 茄 葱 蒜 姜 韭 芹 萝卜 笋 菇 菌
    树 林 木材 森 草 花 叶 根 茎 枝 芽 籽 种 播种 栽 培 嫁接 修剪 蘖
    肥 粪 土壤 土 壤 田 园 灌 溉 渠 沟 排水 旱 涝 墒 温室 大棚 粮仓 谷仓 囤 窖
    牛 羊 猪 马 驴 骡 驼 鸡 鸭 鹅 禽 畜 兔 蜂 蜜 奶 乳 蛋 卵 饲 牧 圈 厩 栏 驹 犊
    兽 疫 虫 蚜 蝗 螟 蛾 蝇 螨 蚊 锈病 霉 枯 萎 腐 除草 农药 羊毛
    鱼 虾 蟹 贝 蚌 蛤 蚝 牡蛎 藻 渔 塘 养殖 屠宰 面粉 淀粉 酿 发酵
    植物 作物 庄稼 收割 收获 脱粒 拖拉机 顷 亩
    氮 磷 钾 贮水 水库 抽水 雨 喷雾 熏蒸 拖车 采运 伐 补贴 罐头 麸 成熟
"""

# Words that hold a morpheme of the field by accident ("结果" is a result,
# "傻瓜" a fool, "鹅卵石" a pebble): a term holding one of them does not
# show the field.
CHINESE_FALSE_FRIENDS = """
    结果 成果 后果 效果 如果 果然 果断 果真 傻瓜 笨蛋 完蛋 混蛋 坏蛋 滚蛋
    鹅卵石 鸡尾酒 鸡奸 牛仔 牛逼 吹牛 马上 马虎 马路 猪头 羊水 蜂窝织炎
    花费 花钱 花招 花言巧语 叶公 根据 根本 种类 种族 各种 某种 一种 这种
    木马 病毒 土豪 土著 草率 草案 草稿 起草 林立 丛林法则 田径 苗头 出苗头
    芽孢 鱼雷 鱼目混珠 厂 广播 传播 网上 牺牲 牛市 替罪羊 蜂拥 猪头 鸡毛 鸡皮
    鼠标 滑鼠 奶茶 人鱼 晶种 衣鱼 白菜价 酒刺 烟斗 蛋白石 森巴 畜生 根源 欧吉桑 沧桑 摇钱树 茶几 茶钱 校花 美人鱼 禁果 花童 献花 落土 树立 橘色 油田
    红马 铅厂 流浪汉 鱼贯 鱼嘴 王水 土耳其 歪瓜裂枣 千军万马 马戏 马克 马拉松 斑马线 鸭舌帽 菜单 菜鸟 瓜分 豆腐渣 油腔
    加农 鸡眼 牧师 皇帝 茶杯
"""


# The subset that marks the field on its own, without WordNet's word: a
# common English headword whose first Chinese terms hold one of these is of
# the field ("sowing": 播种, "germination": 发芽, "nursery": 苗圃).
STRONG_MORPHEMES = """
    农 耕 犁 耙 锄 镰 秧 稻 麦 禾 穗 粮食 谷物 棉花 桑 蚕 播种 施肥 肥料 化肥
    灌溉 牧 畜 禽 饲 兽医 蚜 蝗 螟 嫁接 修剪 剪枝 苗 发芽 萌芽 蘖 籽 土壤
    杂草 除草 虫害 病虫 杀虫 农药 果树 果园 果实 水果 林业 造林 森林 伐木 木材
    渔 养殖 鱼 虾 蟹 牛 羊 猪 鸭 蔬菜 瓜 豆 薯 庄稼 作物 收割 收获
    脱粒 面粉 罐头 光合 授粉 杂交 育种 开花 公顷 亩 驹 犊
    牲 耙 灌 渠 水库 抽水 墒 旱 涝 盐碱 堆肥
"""

# English words (whole words of a CC-CEDICT gloss) that make a gloss
# agricultural when its Chinese headword also holds a morpheme above.
GLOSS_KEYWORDS = """
    agriculture agricultural agronomy farm farmer farmland farming ranch crop
    crops harvest reap thresh threshing sow sowing plough plow plowing tillage
    cultivate cultivation cultivated cultivar planting plantation orchard
    vineyard paddy granary barn silo hay straw stubble fallow husbandry
    cereal grain rice wheat maize corn barley oats rye sorghum millet
    buckwheat soybean peanut sesame rapeseed cotton flax hemp jute ramie
    sugarcane tobacco tea alfalfa clover legume tuber yam taro cassava potato
    vegetable cabbage lettuce spinach celery leek onion garlic scallion
    ginger eggplant tomato cucumber pumpkin melon watermelon carrot radish
    turnip mushroom fruit apple pear peach plum apricot cherry grape citrus
    orange tangerine lemon pomelo banana pineapple mango lychee longan
    persimmon jujube pomegranate walnut chestnut strawberry
    soil loam humus topsoil erosion fertile fertility fertilizer fertiliser
    manure compost irrigation irrigate drainage drought waterlogging
    greenhouse livestock cattle cow bull ox calf buffalo yak sheep ewe lamb
    goat pig hog boar piglet swine horse mare stallion foal donkey mule
    rabbit poultry chicken hen rooster chick duck goose fodder forage
    pasture graze grazing herd herdsman shepherd pigsty dairy wool silkworm
    mulberry bee beekeeping honey hatchery slaughter tractor harrow sickle
    scythe hoe harvester thresher seeder sprayer pest pesticide insecticide
    herbicide fungicide weed locust aphid caterpillar larva moth beetle
    weevil borer mite nematode blight mildew smut canker quarantine forest
    forestry timber logging sapling seedling afforestation reforestation
    nursery grafting pruning fish fishery fishing fishpond aquaculture shrimp
    prawn crab oyster clam scallop seaweed kelp carp horticulture flower
    seed seeds sprout germinate germination bud leaf stem root rhizome bulb
    botany botanical plant plants veterinary vaccine anthrax rabies
    agricultural (agriculture) (botany) (zoology)
"""

# Glosses of CC-CEDICT that name farm things in another sense: figures of
# speech, sayings, stars, surnames and mathematics.
GLOSS_EXCLUSIONS = re.compile(
    r"\b(?:fig\.|figurative|idiom|lit\.|one's|oneself|someone|constellation|"
    r"star|math\.|mathematics|surname|(?:the )?plow \(constellation\)|"
    r"bean-counter|labor|labour|slang|term of abuse|derog\.|coward|fool|"
    r"stupid|treacherous|wolf|dragon|phoenix|buddhis\w*|taois\w*|"
    r"deity|god|goddess|emperor|dynasty|kingdom|army|soldier|"
    r"is|are|was|were|be|cause|scalper|tickets|court|year of the|zodiac|chess|mahjong|opera|poem|poetry|golf|polynomial|"
    r"myth\w*|legend\w*|novel|film|song)(?![A-Za-z])",
    re.IGNORECASE)

# English headwords that WordNet files under the field through one rare
# sense while readers mean something else by them (one per line, so that
# a phrase such as "cannon fodder" does not drop "fodder").
ENGLISH_EXCLUSIONS = {line.strip() for line in """
    bitch
    pot
    dope
    trash
    cannon fodder
""".splitlines() if line.strip()}

# General English words that the field uses in a sense of its own (soil
# chemistry, water, weather, processing, economics) and that neither
# WordNet's hierarchy nor a Chinese morpheme places there. Their Chinese
# terms are chosen as for any headword of the field.
GENERAL_WORDS = """
    nitrogen phosphorus potassium calcium magnesium sulfur zinc boron
    nutrient nutrients organic matter salinity salinization alkalinity
    acidity erosion rainfall precipitation evaporation evapotranspiration
    water table groundwater runoff watershed frost hail humidity
    upland lowland terrace slope plateau wetland marsh
    heading tillering booting jointing ripening maturity dormancy
    variety strain resistance tolerance yield output productivity
    density spacing thinning mulching liming topdressing
    storage drying milling processing refining packaging preservation
    canning freezing pasteurization sterilization sugar starch
    cooperative subsidy tenure countryside rural village peasant
    market price procurement commodity export import
    trailer mower baler pitchfork sprayer duster drill planter
    logging canopy windbreak shelterbelt clearcutting thinning
    borer rot blight scab wilt spot mosaic
    cooperative extension agribusiness reservoir well pump sluice dam
    spraying fumigation cutting ridge bran sand
"""

# Words that make a multi-word English headword of ECDICT a term of the
# field when one of its Chinese terms shows the field too ("crop rotation",
# "soil erosion", "combine harvester").
TERM_KEYWORDS = """
    crop crops soil soils seed seeds grain grains farm farming plant irrigation
    fertilizer manure pest pests weed weeds livestock cattle dairy poultry pig
    sheep horse harvest harvester tillage plough plow rice wheat maize corn
    cotton fruit vegetable orchard pasture feed fodder silage breeding
    veterinary agricultural agriculture rural insemination drill tiller
"""

# Words that open a phrase rather than name a thing: "out of the woods"
# and "at the root" are sayings, not terms.
PHRASE_OPENERS = set("""
    a an the at by for from in into of off on out over to under up with
""".split())
