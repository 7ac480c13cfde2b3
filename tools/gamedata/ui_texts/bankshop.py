"""Words of the bank and the shop."""

TEXTS = {
    # The bank
    "Text_BankSlots": "{0}/{1} slots",
    "Text_SellAllButOne": "All but one",
    "Text_SellAll": "All",
    # The sale's question: the amount and the item's name.
    "Text_SellItemDesc": "Sell {0} {1}?",
    "Text_ReplacesItem": "Replaces {0}",
    "Text_EquipFood": "Take as food",
    "Text_OpenChest": "Open",
    "Text_ChestContents": "Contents",
    "Text_ChestContentsTitle": "Chest contents",
    "Text_ChestDropRange": "{0} to {1}",
    # The shop
    "Text_Buy": "Buy",
    "Text_Owned": "Owned: {0}",
    "Text_NotOwned": "Not owned",
}
