#include "platform/cartography/drawing/tiles/KTTileSource.h"

#include "platform/defaults/KTUserDefaults.h"

#include <gtest/gtest.h>

namespace {

TEST(TileSourceTest, FillsInPatterns) {
    const struct {
        std::string pattern, url;
        KTTileAddress tile = {3, 5, 2};
        bool countsFromSouth = false;
    } cases[] = {
        {"https://t.org/{z}/{x}/{y}.png", "https://t.org/3/5/2.png"},
        {"https://t.org/{z}/{y}/{x}", "https://t.org/3/2/5"},
        {"https://t.org/{z}/{x}/{-y}.png", "https://t.org/3/5/5.png"},
        {"https://t.org/{z}/{x}/{y}.png", "https://t.org/3/5/5.png", {3, 5, 2}, true},
        {"https://{s}.t.org/{z}/{x}/{y}{r}.png", "https://b.t.org/3/5/2.png"},
        {"https://{s}.t.org/{z}/{x}/{y}{r}.png", "https://c.t.org/3/5/0@2x.png", {3, 5, 0, true}},
        {"http://house:8080/t?z={z}&x={x}&y={y}&key={key}",
         "http://house:8080/t?z=3&x=5&y=2&key=a%26b%20%C3%BC"},
    };
    for (const auto& each : cases) {
        KTTileSource source{
            .name = "t", .pattern = each.pattern, .subdomains = {"a", "b", "c"}, .key = "a&b ü"};
        source.countsFromSouth = each.countsFromSouth;
        EXPECT_EQ(source.problem(), std::nullopt) << each.pattern;
        EXPECT_EQ(source.urlFor(each.tile), each.url);
        EXPECT_EQ(source.hasHighResolution(), each.pattern.find("{r}") != std::string::npos);
    }
}

TEST(TileSourceTest, SaysWhatIsWrong) {
    const auto problemOf = [](const std::string& pattern, int minimum = 0, int maximum = 19, int size = 256) {
        return KTTileSource{
            .name = "t", .pattern = pattern, .minimumZoom = minimum, .maximumZoom = maximum, .tileSize = size}
            .problem()
            .value_or("");
    };
    const std::string good = "https://t.org/{z}/{x}/{y}";
    const std::pair<std::string, std::string> cases[] = {
        {problemOf(""), "No address"},
        {problemOf("https://t.org/{z}/{x}"), "must contain {z}, {x} and {y}"},
        {problemOf(good + "{q}"), "{q}"},
        {problemOf("https://{s}.t.org/{z}/{x}/{y}"), "sub-domains"},
        {problemOf(good + "?k={key}"), "{key}"},
        {problemOf("file:///etc/{z}/{x}/{y}"), "not the address"},
        {problemOf("t.org/{z}/{x}/{y}"), "not the address"},
        {problemOf("https:///{z}/{x}/{y}"), "not the address"},
        {problemOf("https://me:secret@t.org/{z}/{x}/{y}"), "not the address"},
        {problemOf(good + "#map"), "not the address"},
        {problemOf(good + "/ a"), "not the address"},
        {problemOf(good + "}"), "not the address"},
        {problemOf(good, 5, 4), "zooms"},
        {problemOf(good, -1), "zooms"},
        {problemOf(good, 0, 25), "zooms"},
        {problemOf(good, 0, 19, 0), "size"},
    };
    for (const auto& [problem, expected] : cases)
        EXPECT_NE(problem.find(expected), std::string::npos) << problem << " instead of " << expected;
    EXPECT_EQ(problemOf(good, 24, 24, 512), "");
}

TEST(TileSourceTest, ComesFromTheSettingsAndIsOffUntilChosen) {
    KTUserDefaults settings;
    EXPECT_EQ(KTTileSource::named("", settings), std::nullopt);
    EXPECT_EQ(KTTileSource::named("elsewhere", settings), std::nullopt);
    auto street = KTTileSource::named("openstreetmap", settings);
    ASSERT_TRUE(street);
    EXPECT_NE(street->problem().value_or("").find("mapTilesContact"), std::string::npos);
    settings.setValue("mapTilesContact", " photos@example.org\r\nX: 1 ");
    street = KTTileSource::named("openstreetmap", settings);
    EXPECT_EQ(street->problem(), std::nullopt);
    EXPECT_TRUE(street->userAgent().starts_with("Waymark/" WAYMARK_VERSION));
    EXPECT_TRUE(street->userAgent().ends_with("; photos@example.orgX: 1)"));
    EXPECT_EQ(street->attribution, "© OpenStreetMap contributors");
    EXPECT_EQ(street->urlFor({1, 1, 0}), "https://tile.openstreetmap.org/1/1/0.png");

    EXPECT_TRUE(KTTileSource::named("custom", settings)->problem());
    for (auto [key, value] :
         {std::pair<const char*, KTValue>{"mapTilesPattern", " https://{s}.t.org/{z}/{x}/{y}\n"},
          {"mapTilesSubdomains", "one, two"},
          {"mapTilesCountFromSouth", true},
          {"mapTilesMaximumZoom", 12},
          {"mapTilesAttribution", "<b>©</b> T"}})
        settings.setValue(key, value);
    const auto custom = KTTileSource::named("custom", settings);
    EXPECT_EQ(custom->problem(), std::nullopt);
    EXPECT_EQ(custom->name, "one.t.org");
    EXPECT_EQ(custom->urlFor({1, 0, 1}), "https://two.t.org/1/0/0");
    EXPECT_EQ(custom->maximumZoom, 12);
    EXPECT_EQ(custom->attribution, "© T");
    settings.setValue("mapTilesMaximumZoom", std::int64_t(1) << 32);
    EXPECT_TRUE(KTTileSource::named("custom", settings)->problem());
}

TEST(TileSourceTest, TrustsNoAttribution) {
    const std::pair<std::string, std::string> cases[] = {
        {"&copy; <a href=\"javascript:alert(1)\">Maps &amp; More</a>\n contributors ",
         "© Maps & More contributors"},
        {"a\u202Egnp.exe\a\u200B", "agnp.exe"},
        {"&amp;lt;b&gt;", "&lt;b>"},
        {"<script", ""},
        {"\xFF", "\uFFFD"},
    };
    for (const auto& [given, plain] : cases)
        EXPECT_EQ(KTPlainAttribution(given), plain);
    const std::string cut = KTPlainAttribution(std::string(300, 'x'));
    EXPECT_EQ(cut.find("…"), 199u);
}

} // namespace
