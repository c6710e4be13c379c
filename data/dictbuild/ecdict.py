"""ECDICT's rows, and the Chinese terms that one row's translation gives.

A translation holds one sense group per line: an optional part of speech
("n.", "vt."), an optional domain mark ("[医]", "[网络]") and a list of
Chinese terms separated by commas or semicolons, with remarks in brackets.
"""

import csv
import io
import re

POS = re.compile(r"^(?P<pos>[a-z]+(?:\.\s*&\s*[a-z]+)?)\.\s*")
MARK = re.compile(r"^(?:\[(?P<mark>[^\]]{1,8})\]|【(?P<inline>[^】]{1,8})】)\s*")
TERM_SEPARATOR = re.compile(r"[,，;；、]")
REMARK = re.compile(r"（[^（）]*）|\([^()]*\)|【[^】]*】|〈[^〉]*〉|<[^>]*>|\[[^\]]*\]")
# Marks of sense groups that translate a name or a foreign word, or that
# come from web usage rather than from a dictionary. A row's groups leave
# them out; the web-mined terms are kept apart, because another source may
# confirm one of them.
SKIPPED_MARKS = {"人名", "地名", "网络", "英格兰人姓氏", "苏格兰人姓氏",
                 "爱尔兰姓氏", "电影", "希神", "罗神", "宗"}
WEB_MARK = "网络"
# Inline marks ("n. 【植】问荆") spelled out, so that they read as the
# bracketed marks do.
INLINE_MARKS = {"植物": "植", "植物学": "植", "动物": "动", "动物学": "动", "鸟类": "鸟",
                "昆虫": "昆", "农业": "农", "林业": "林", "兽医": "兽", "鱼类": "鱼"}


class Row:
    __slots__ = ("word", "translation", "tags", "collins", "oxford", "bnc",
                 "frq", "exchange", "groups", "web_groups")

    def __init__(self, fields):
        self.word = fields["word"].strip()
        self.translation = fields["translation"]
        self.tags = fields["tag"].split()
        self.collins = int(fields["collins"] or 0)
        self.oxford = fields["oxford"] == "1"
        self.bnc = int(fields["bnc"] or 0)
        self.frq = int(fields["frq"] or 0)
        self.exchange = fields["exchange"]
        groups = sense_groups(self.translation)
        self.groups = [g for g in groups if g.mark not in SKIPPED_MARKS]
        self.web_groups = [g for g in groups if g.mark == WEB_MARK]

    def frequency_rank(self):
        """The better of the two corpus ranks; 0 means unranked."""
        ranks = [r for r in (self.bnc, self.frq) if r > 0]
        return min(ranks) if ranks else 0

    def is_common(self, rank_limit):
        rank = self.frequency_rank()
        return bool(self.tags) or self.collins > 0 or self.oxford or \
            (0 < rank <= rank_limit)


def read_rows(text):
    csv.field_size_limit(1 << 30)
    return [Row(fields) for fields in csv.DictReader(io.StringIO(text, newline=""))]


class SenseGroup:
    __slots__ = ("pos", "mark", "terms")

    def __init__(self, pos, mark, terms):
        self.pos = pos
        self.mark = mark
        self.terms = terms


def sense_groups(translation):
    groups = []
    for line in translation.replace("\\n", "\n").splitlines():
        line = line.strip()
        pos = mark = ""
        match = POS.match(line)
        if match:
            pos, line = match.group("pos"), line[match.end():]
        match = MARK.match(line)
        if match:
            mark = match.group("mark") or match.group("inline")
            mark, line = INLINE_MARKS.get(mark, mark), line[match.end():]
        terms = [t for t in (clean_term(t) for t in TERM_SEPARATOR.split(REMARK.sub("", line))) if t]
        if terms:
            groups.append(SenseGroup(pos, mark, terms))
    return groups


def clean_term(term):
    """One Chinese term, or None when it is an explanation rather than a
    term: it holds Latin letters, an ellipsis or sentence punctuation."""
    term = term.strip(" \t　。.·")
    if not term or re.search(r"[A-Za-z0-9…~～=＝“”\"'?？!！:：/]|\.\.", term):
        return None
    if not re.search(r"[\u4e00-\u9fff]", term):
        return None
    return term
