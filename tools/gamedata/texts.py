"""English texts (filled in below)."""


def english(data):
    return {"Font_Normal": "DejaVuSans"}
