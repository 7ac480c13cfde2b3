// The committed pictures: every path the design data and the naming conventions produce has
// a picture, every picture is a PNG of the agreed size, and no two items look the same.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "data/DataLoad.h"
#include "data/EnumHelper.h"
#include "data/GameData.h"
#include "data/ImageManager.h"
#include "platform/Resources.h"

namespace ag {
namespace {

namespace fs = std::filesystem;

// The suite loads the shipped design data once, asks ImageManager for the picture of each table
// entry and data row, and separately walks the image folder on disk. One test gathers lookups that
// give nothing, one checks each file's format and dimensions through ReadFile and ReadPngSize, and
// one compares the raw bytes of item pictures. The lookups depend on the resource root and
// GameData, which are global and stay in place from suite setup to teardown. ReadPngSize has its
// own test on bytes built by hand, so it needs neither.
struct PngSize {
    uint32_t width = 0;
    uint32_t height = 0;
    bool operator==(const PngSize&) const = default;
};

// Binary mode keeps the bytes as stored, without newline translation. A file that cannot be opened
// gives an empty string, which ReadPngSize then refuses for its length.
std::string ReadFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The first byte is the most significant: 00 00 02 00 becomes 2 x 256 = 512. The cast to unsigned
// char keeps bytes from 0x80 up from being sign-extended over the higher bits. The caller must
// make sure that four bytes exist from `at` on.
uint32_t BigEndian32(const std::string& bytes, size_t at) {
    uint32_t value = 0;
    for (size_t i = 0; i < 4; ++i) value = (value << 8) | static_cast<unsigned char>(bytes[at + i]);
    return value;
}

// The size in the IHDR chunk, which a valid PNG puts right after its 8-byte signature.
std::optional<PngSize> ReadPngSize(const std::string& bytes) {
    static constexpr std::array<unsigned char, 8> kSignature{0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    // 33 bytes are the 8-byte signature plus a whole IHDR chunk: 4 for the length, 4 for the type,
    // 13 of data and 4 of checksum. Testing this first keeps every later index in range.
    if (bytes.size() < 33) return std::nullopt;
    for (size_t i = 0; i < kSignature.size(); ++i)
        if (static_cast<unsigned char>(bytes[i]) != kSignature[i]) return std::nullopt;
    // The chunk length sits at offset 8 and the type at 12, so the data starts at 16 with the
    // width, followed by the height at 20.
    if (BigEndian32(bytes, 8) != 13 || bytes.compare(12, 4, "IHDR") != 0) return std::nullopt;
    return PngSize{BigEndian32(bytes, 16), BigEndian32(bytes, 20)};
}

TEST(PngSizeTest, ReadsTheHeaderAndRefusesWhatIsNoPng) {
    std::string png("\x89PNG\r\n\x1a\n", 8);
    // The explicit length is needed because the text starts with zero bytes, at which a plain C
    // string would end.
    png += std::string("\0\0\0\x0dIHDR", 8);
    // Width 00 00 02 00 is 512 and height 00 00 00 80 is 128; the 0x80 byte would come out wrong
    // if it were sign-extended.
    png += std::string("\0\0\x02\0\0\0\0\x80", 8);
    // Nine more bytes bring the total to exactly 33, the shortest input that is accepted.
    png += std::string(9, '\0');
    EXPECT_EQ(ReadPngSize(png), (PngSize{512, 128}));
    // Twenty bytes end between width and height, so the length check has to refuse them.
    EXPECT_EQ(ReadPngSize(png.substr(0, 20)), std::nullopt);
    std::string wrongChunk = png;
    wrongChunk.replace(12, 4, "IDAT");
    EXPECT_EQ(ReadPngSize(wrongChunk), std::nullopt);
    std::string text = png;
    text[0] = 'G';
    EXPECT_EQ(ReadPngSize(text), std::nullopt);
}

class PicturesTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // The root must be set before loading, because InitFromResources reads from it.
        Resources::SetRoot(fs::path(ASHGROVE_SOURCE_DIR) / "resources");
        ASSERT_EQ(DataLoad::InitFromResources(), std::nullopt);
    }
    static void TearDownTestSuite() {
        GameData::Reset();
        Resources::ResetRoot();
    }

    // Records `what` as missing when `image` is none.
    void Expect(const std::optional<Image>& image, const std::string& what) {
        if (!image) missing_.push_back(what);
    }

    // Reads the values from the enum's table, so a member added there is covered by the loops
    // below without a change here.
    template <class E>
    static std::vector<E> Members() {
        std::vector<E> values;
        for (const auto& entry : EnumTable<E>::entries) values.push_back(entry.value);
        return values;
    }

    // Collected rather than reported one by one, so a run ends in a single failure with the total
    // and the first name.
    std::vector<std::string> missing_;
};

TEST_F(PicturesTest, EveryPicturePathHasAPicture) {
    Expect(ImageManager::GetImage(static_cast<ItemType>(0)), "inventory icon");
    Expect(ImageManager::GetImage(static_cast<SkillType>(0)), "rest icon");
    Expect(ImageManager::GetQuestionImage(), "question mark");
    Expect(ImageManager::GetImage(std::string_view("logo")), "logo");
    for (ItemType item : Members<ItemType>()) Expect(ImageManager::GetImage(item), "item " + EnumHelper<ItemType>::GetEnumString(item));
    for (SkillType skill : Members<SkillType>()) Expect(ImageManager::GetImage(skill), "skill " + EnumHelper<SkillType>::GetEnumString(skill));
    for (EquipmentSlotType slot : Members<EquipmentSlotType>())
        Expect(ImageManager::GetEquipmentSlotImage(slot), "slot " + EnumHelper<EquipmentSlotType>::GetEnumString(slot));
    for (ShopTabType tab : Members<ShopTabType>()) Expect(ImageManager::GetImage(tab), "shop tab");
    for (FarmingTabType tab : Members<FarmingTabType>()) Expect(ImageManager::GetImage(tab), "farming tab");
    // These tabs are listed by hand, unlike the other enums, so a new cooking tab is only checked
    // once it is added here.
    for (CookingTabType tab : {CookingTabType::CookingFire, CookingTabType::Furnance, CookingTabType::Pot})
        Expect(ImageManager::GetImage(tab), "cooking tab");
    // Each tree needs two pictures: its own and the one for its woodcutting mastery, looked up by
    // name.
    for (const Contents_Woodcutting* tree : GameData::GetAll<Contents_Woodcutting>()) {
        Expect(ImageManager::GetImage(*tree), "tree " + tree->Name);
        Expect(ImageManager::GetImage(SkillType::Woodcutting, tree->Name), "woodcutting mastery " + tree->Name);
    }
    Expect(ImageManager::GetItemImage("Ore"), "depleted rock");
    for (const Monster* monster : GameData::GetAll<Monster>()) {
        Expect(ImageManager::GetMonsterImage(monster->Name), "monster " + monster->Name);
        Expect(ImageManager::GetImage(SkillType::Attack, monster->Name), "attack mastery " + monster->Name);
    }
    for (const Combat_Area* area : GameData::GetAll<Combat_Area>())
        Expect(ImageManager::GetCombatAreaImage(area->Name), "area " + area->Name);
    for (const Shop_Item* entry : GameData::GetAll<Shop_Item>()) Expect(ImageManager::GetImage(*entry), "shop " + entry->Name);
    for (const Contents_Fishing* r : GameData::GetAll<Contents_Fishing>())
        Expect(ImageManager::GetImage(SkillType::Fishing, r->Name), "fishing " + r->Name);
    for (const Contents_Mining* r : GameData::GetAll<Contents_Mining>())
        Expect(ImageManager::GetImage(SkillType::Mining, r->Name), "mining " + r->Name);
    for (const Contents_Firemaking* r : GameData::GetAll<Contents_Firemaking>())
        Expect(ImageManager::GetImage(SkillType::Firemaking, r->Name), "firemaking " + r->Name);
    for (const Contents_Smithing* r : GameData::GetAll<Contents_Smithing>())
        Expect(ImageManager::GetImage(SkillType::Smithing, r->Name), "smithing " + r->Name);
    for (const Contents_Cooking* r : GameData::GetAll<Contents_Cooking>())
        Expect(ImageManager::GetImage(SkillType::Cooking, r->Name), "cooking " + r->Name);
    for (const Contents_Farming* r : GameData::GetAll<Contents_Farming>())
        Expect(ImageManager::GetImage(SkillType::Farming, r->Name), "farming " + r->Name);
    // The message is only evaluated when the check fails, so front() is never called on an empty
    // list.
    EXPECT_TRUE(missing_.empty()) << missing_.size() << " without a picture, first: " << missing_.front();
}

TEST_F(PicturesTest, EveryPictureIsAPngOfTheAgreedSize) {
    const fs::path images = fs::path(ASHGROVE_SOURCE_DIR) / "resources" / "Images";
    size_t count = 0;
    // Walking the folder instead of the data also covers pictures that no lookup asks for.
    for (const auto& entry : fs::recursive_directory_iterator(images)) {
        if (!entry.is_regular_file()) continue;
        ++count;
        const fs::path relative = fs::relative(entry.path(), images);
        EXPECT_EQ(entry.path().extension(), ".png") << relative;
        // Only a logo.png directly in the image folder may be 512 x 128; one in a subfolder has a
        // different relative path and must be 128 x 128.
        const PngSize expected = relative == "logo.png" ? PngSize{512, 128} : PngSize{128, 128};
        // A file that is no PNG gives nullopt, which never equals a size, so it fails here too.
        EXPECT_EQ(ReadPngSize(ReadFile(entry.path())), expected) << relative;
    }
    // Without this an empty folder would pass, as the loop would check nothing.
    EXPECT_GT(count, 0u);
}

TEST_F(PicturesTest, NoTwoItemsShareAPicture) {
    // Maps the complete file content to the first item that had it.
    std::map<std::string, std::string> itemOfPicture;
    for (ItemType item : Members<ItemType>()) {
        const auto image = ImageManager::GetImage(item);
        if (!image) continue;  // reported by the completeness test
        const std::string name = EnumHelper<ItemType>::GetEnumString(item);
        // emplace keeps an existing entry, so on a clash `at` points to the earlier item and the
        // message can name both. Two items that resolve to the same file clash as well.
        const auto [at, inserted] = itemOfPicture.emplace(ReadFile(image->file), name);
        EXPECT_TRUE(inserted) << name << " looks exactly like " << at->second;
    }
}

}  // namespace
}  // namespace ag
