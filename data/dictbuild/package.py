"""The dictionary source text that tevo-cli packs: a marker line, the two
field widths, the entry count, then "english;chinese" per line, in GBK
with CR LF line ends, sorted so that the same entries give the same bytes."""

import re
import unicodedata

from .cedict import PUNCTUATION

SOURCE_MARKER = b"Pelo-Agr-Dict-Sour"
# Each record of a dictionary is as wide as its widest English and widest
# Chinese side. 40 English bytes hold 99% of the headwords of digen (longer
# ones are explanations, not words a reader types) and 16 Chinese bytes (8
# characters) hold a term, not a list: wider fields would widen each of its
# 280,000 records and slow first start. diagr is small, so it keeps longer
# terms of the field (48 and 24 bytes: "integrated pest management").
FIELD_LIMITS = {"diagr": (48, 24), "digen": (40, 16)}  # English, Chinese bytes

def english_bytes(text):
    """ASCII without accents, or None when other letters remain."""
    text = unicodedata.normalize("NFKD", text.translate(PUNCTUATION))
    text = re.sub(r"\s+", " ", "".join(c for c in text if not unicodedata.combining(c))).strip()
    if not text or not text.isascii() or ";" in text or not re.search(r"[A-Za-z]", text):
        return None
    return text.encode("ascii")


def chinese_bytes(text):
    """The term in GBK, or None when GBK cannot hold it or the lookup would
    not take it for Chinese (no byte above 0x96)."""
    text = text.strip()
    try:
        encoded = text.encode("gbk")
    except UnicodeEncodeError:
        return None
    if ";" in text or not any(b > 0x96 for b in encoded):
        return None
    return encoded


def encode(ranked_pairs, base):
    """(english, chinese) -> rank key, as the bytes of the package: pairs
    that do not fit the fields are left out, and pairs that become equal
    when encoded keep the better rank."""
    english_limit, chinese_limit = FIELD_LIMITS[base]
    encoded = {}
    for (english, chinese), rank in ranked_pairs.items():
        e, c = english_bytes(english), chinese_bytes(chinese)
        if e and c and len(e) <= english_limit and len(c) <= chinese_limit:
            if (e, c) not in encoded or rank < encoded[(e, c)]:
                encoded[(e, c)] = rank
    return encoded


def sort_key(item):
    """Headwords ignoring case, then their exact bytes; the translations of
    one headword in their rank order. The index keeps this order for
    equal keys, so it is the order a reader sees."""
    (english, chinese), rank = item
    return (english.lower(), english, rank, chinese)


def source_text(entries):
    ordered = [pair for pair, _ in sorted(entries.items(), key=sort_key)]
    english_width = max(len(e) for e, _ in ordered)
    chinese_width = max(len(c) for _, c in ordered)
    lines = [SOURCE_MARKER, b"%d" % english_width, b"%d" % chinese_width, b"%d" % len(ordered)]
    lines += [e + b";" + c for e, c in ordered]
    return b"".join(line + b"\r\n" for line in lines), english_width, chinese_width
