// Reading the asset build's size list: names with spaces and odd line ends,
// lines that do not parse are skipped.

#include "engine/textures/asset_manifest.h"

#include <gtest/gtest.h>

namespace {

TEST(AssetManifestTest, ReadsNamesWithSpacesAndSkipsBrokenLines) {
    const eng::AssetSizes sizes = eng::parseAssetManifest(
        "1471709227_Star Red.png\t100\t100\n"
        "SeaSide (1).mp3\t0\t0\r\n"
        "fonts/Marker Felt.ttf\t0\t0\n"
        "no size.png\n"
        "\t5\t5\n"
        "bad.png\t12\tx\n"
        "negative.png\t-3\t4\n"
        "last.png\t7\t9");
    EXPECT_EQ(sizes.size(), 4u);
    EXPECT_EQ(sizes.at("1471709227_Star Red.png"), eng::Size(100, 100));
    EXPECT_EQ(sizes.at("SeaSide (1).mp3"), eng::Size(0, 0));
    EXPECT_EQ(sizes.at("last.png"), eng::Size(7, 9));
    EXPECT_EQ(sizes.count("bad.png"), 0u);
    EXPECT_TRUE(eng::parseAssetManifest("").empty());
}

}  // namespace
