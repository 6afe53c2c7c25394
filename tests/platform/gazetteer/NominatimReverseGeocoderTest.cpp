#include "platform/gazetteer/KTNominatimReverseGeocoder.h"

#include "tests/support/LoopbackServer.h"
#include "platform/common/KTText.h"

#include <QLocale>
#include <QNetworkProxy>
#include <future>
#include <gtest/gtest.h>

namespace {

using namespace std::literals;
using Clock = std::chrono::steady_clock;

const std::string kSomewhere = R"({"address": {"town": "Somewhere"}})";
constexpr auto kLong = std::chrono::hours(1); // than any test

class NominatimReverseGeocoderTest : public testing::Test {
protected:
    static void SetUpTestSuite() { QNetworkProxy::setApplicationProxy(QNetworkProxy::NoProxy); }

    static std::string somewhere(const LoopbackServer::Request&) {
        return LoopbackServer::answer(200, kSomewhere);
    }
    /// Gives @p answers one after the other, and no more.
    static LoopbackServer::Responder inTurn(std::vector<std::string> answers) {
        answers.push_back(LoopbackServer::answer(410, ""));
        return [answers = std::move(answers), next = 0u](const auto&) mutable {
            return answers[std::min<std::size_t>(next++, answers.size() - 1)];
        };
    }
    static KTNominatimReverseGeocoder geocoderFor(const LoopbackServer& server,
                                                  KTNominatimReverseGeocoder::Options options = {0ms, 60s}) {
        return {"http://" + server.hostAndPort() + "/", options};
    }
    /// Asks where a geocoder is asked: on another thread than the one that made it, without event loop.
    static KTPlaceAnswer ask(KTNominatimReverseGeocoder& geocoder, double latitude, double longitude = 0,
                             const std::stop_token& stop = {}) {
        return std::async(std::launch::async,
                          [&] { return geocoder.placeAtLatitude(latitude, longitude, stop); })
            .get();
    }
    static void expectFailure(const KTPlaceAnswer& answer, const std::string& server,
                              const std::string& reason) {
        EXPECT_TRUE(answer.place.empty()) << reason;
        EXPECT_TRUE(answer.isUnavailable) << reason;
        EXPECT_NE(answer.error.value_or("").find(server), std::string::npos) << answer.error.value_or("");
        EXPECT_NE(answer.error.value_or("").find(reason), std::string::npos)
            << answer.error.value_or("") << " instead of " << reason;
    }
};

std::string described(const KTValue::Dictionary& place) {
    std::string text;
    for (const char* key : {"city", "state", "country", "countryCode"}) {
        auto found = place.find(key);
        text += (found == place.end() ? "-" : found->second.description()) + "|";
    }
    return text;
}

TEST_F(NominatimReverseGeocoderTest, AsksForARoundedPositionAndTellsNothingElse) {
    LoopbackServer server(
        [](const auto&) { return LoopbackServer::answer(200, kSomewhere, "Set-Cookie: user=1\r\n"); });
    QLocale::setDefault(QLocale("de_CH"));
    KTNominatimReverseGeocoder geocoder("http://" + server.hostAndPort() + "/osm/", {0ms, 60s});
    QLocale::setDefault(QLocale::c());
    ask(geocoder, 52.516274, 13.377704 - 360);
    ask(geocoder, -0.00001, 179.99999);

    const auto requests = server.requests();
    ASSERT_EQ(requests.size(), 2u);
    const std::string common = "&zoom=14&addressdetails=1&accept-language=de-CH,en";
    EXPECT_EQ(requests[0].target, "/osm/reverse?format=jsonv2&lat=52.5163&lon=13.3777" + common);
    EXPECT_EQ(requests[1].target, "/osm/reverse?format=jsonv2&lat=0.0000&lon=-180.0000" + common);
    for (const auto& request : requests) {
        EXPECT_TRUE(request.headers.at("user-agent").starts_with("Waymark/" WAYMARK_VERSION));
        EXPECT_EQ(request.headers.at("accept-language"), "de-CH,en");
        for (const char* header : {"cookie", "referer", "authorization", "from"})
            EXPECT_FALSE(request.headers.contains(header)) << header;
    }
}

TEST_F(NominatimReverseGeocoderTest, ReadsPlaces) {
    const struct {
        int status;
        std::string body, place;
    } cases[] = {
        {200,
         R"({"display_name": "Wengen, Lauterbrunnen, Bern, 3823, Schweiz", "address": {"hamlet": "Schiltwald",
             "village": "Wengen", "municipality": "Lauterbrunnen", "county": "Verwaltungskreis Oberland",
             "state": " Bern\n", "ISO3166-2-lvl4": "CH-BE", "country": "Schweiz", "country_code": "ch"}})",
         "Wengen|Bern|Schweiz|CH|"},
        {200,
         R"({"display_name": "Mitte, Berlin, 10117, Germany", "address": {"suburb": "Mitte", "borough": "Mitte",
             "city": "Berlin", "ISO3166-2-lvl4": "DE-BE", "postcode": "10117", "country": "Germany",
             "country_code": "de"}})",
         "Berlin|Berlin|Germany|DE|"},
        {200, R"({"display_name": "Shinjuku, Tokyo, 160-8484, Japan", "address": {"city": "Shinjuku",
             "ISO3166-2-lvl4": "JP-13", "postcode": "160-8484", "country": "Japan", "country_code": "jp"}})",
         "Shinjuku|Tokyo|Japan|JP|"},
        {200,
         R"({"display_name": "La Condamine, Monaco", "address": {"suburb": "La Condamine", "postcode": "98000",
             "country": "Monaco", "country_code": "mc"}})",
         "La Condamine|-|Monaco|MC|"},
        {200, R"({"display_name": "Singapore", "address": {"city": "Singapore", "country": "Singapore",
             "country_code": "sg"}})",
         "Singapore|-|Singapore|SG|"},
        {200, R"({"address": {"town": "Kaş", "province": "Antalya", "region": "Akdeniz Bölgesi",
             "ISO3166-2-lvl4": "TR-07", "country": "Türkiye", "country_code": "tr"}})",
         "Kaş|Antalya|Türkiye|TR|"},
        {200, R"({"address": {"city": "Sintra", "county": "Lisboa", "ISO3166-2-lvl6": "PT-11",
             "country": "Portugal", "country_code": "pt"}})",
         "Sintra|Lisboa|Portugal|PT|"},
        {200, R"({"address": {"city": 7, "state": "", "country": "Nowhere", "country_code": "n1"}})",
         "-|-|Nowhere|-|"},
        {200, R"({"error": "Unable to geocode"})", "-|-|-|-|"},
        {404, R"({"error": "Unable to geocode"})", "-|-|-|-|"},
    };
    std::vector<std::string> answers;
    for (const auto& [status, body, place] : cases)
        answers.push_back(LoopbackServer::answer(status, body, "Content-Type: application/json\r\n"));
    LoopbackServer server(inTurn(answers));
    auto geocoder = geocoderFor(server);
    double latitude = 0;
    for (const auto& [status, body, place] : cases) {
        const KTPlaceAnswer answer = ask(geocoder, ++latitude);
        EXPECT_EQ(described(answer.place), place);
        EXPECT_EQ(answer.error, std::nullopt);
    }
}

TEST_F(NominatimReverseGeocoderTest, SaysWhyThereIsNoAnswer) {
    const auto status = [](int code) { return LoopbackServer::answer(code, "<html>"); };
    const auto redirect = [](const std::string& target) {
        return LoopbackServer::answer(302, "", "Location: " + target + "\r\n");
    };
    const auto content = [](const std::string& body) { return LoopbackServer::answer(200, body); };
    const std::pair<std::string, std::string> cases[] = {
        {status(403), "refuses to give place names (HTTP status 403)"},
        {status(404), "no place names at this address (HTTP status 404)"},
        {status(429), "asked too often"},
        {status(500), "cannot answer at the moment (HTTP status 500)"},
        {status(204), "unexpected answer (HTTP status 204)"},
        {redirect("http://localhost/reverse?lat=1"), "redirects to http://localhost,"},
        {redirect("http://user:secret@127.0.0.1/"), "redirects to http://127.0.0.1,"},
        {redirect("/reverse"), "redirects to http://127.0.0.1"}, // again and again
        {content("<html>Welcome</html>"), "is not a place"},
        {content(R"({"display_name": "Berlin"})"), "is not a place"},
        {content(R"({"error": {"code": 400, "message": "Bad zoom"}})"), "answered “Bad zoom”"},
        {content(R"({"address": {"city": ")" + std::string(5'000'000, 'x') + "\"}}"), "far more"},
        {"HTTP/1.1 200 OK\r\nContent-Length: 1000\r\n\r\n" + kSomewhere, "broke off"},
        {"220 mail.example.org\r\n", "broke off"},
    };
    std::atomic<std::size_t> current = 0;
    LoopbackServer server([&](const auto&) { return cases[current].first; });
    auto geocoder = geocoderFor(server);
    for (; current < std::size(cases); ++current)
        expectFailure(ask(geocoder, 1), server.hostAndPort(), cases[current].second);
}

TEST_F(NominatimReverseGeocoderTest, SaysWhyAServerIsNotReached) {
    LoopbackServer silent([](const auto&) { return std::string(); });
    auto slow = geocoderFor(silent, {0ms, 300ms});
    expectFailure(ask(slow, 1), silent.hostAndPort(), "did not answer within 0.3 seconds");
    KTNominatimReverseGeocoder plain(silent.hostAndPort(), {0ms, 60s}); // without scheme: https
    expectFailure(ask(plain, 1), silent.hostAndPort(), "secure connection");

    KTNominatimReverseGeocoder refused("http://127.0.0.1:1", {0ms, 60s});
    expectFailure(ask(refused, 1), "127.0.0.1:1", "does not accept connections");
}

TEST_F(NominatimReverseGeocoderTest, FollowsARedirectWithinTheHost) {
    LoopbackServer server(inTurn({LoopbackServer::answer(301, "", "Location: /new/reverse?lat=1\r\n"),
                                  LoopbackServer::answer(200, kSomewhere)}));
    auto geocoder = geocoderFor(server);
    EXPECT_EQ(described(ask(geocoder, 1).place), "Somewhere|-|-|-|");
    EXPECT_EQ(server.requests().back().target, "/new/reverse?lat=1");
}

TEST_F(NominatimReverseGeocoderTest, AsksOnceForNeighbouringPositions) {
    LoopbackServer server(
        inTurn({LoopbackServer::answer(503, ""), LoopbackServer::answer(200, kSomewhere),
                LoopbackServer::answer(404, R"({"error": "Unable to geocode"})"),
                LoopbackServer::answer(200, kSomewhere), LoopbackServer::answer(200, kSomewhere)}));
    auto geocoder = geocoderFor(server, {0ms, 60s, 2});
    const std::pair<double, std::size_t> questions[] = {
        {1, 1}, {1, 2}, {1.00004, 2}, // a failure is not kept
        {2, 3}, {2, 3}, {1, 3},       // that there is no place is kept
        {3, 4}, {1, 4}, {2, 5}};      // of two places, the one asked for longest ago makes room
    for (const auto& [latitude, requests] : questions) {
        ask(geocoder, latitude);
        EXPECT_EQ(server.requests().size(), requests) << latitude;
    }
}

TEST_F(NominatimReverseGeocoderTest, WaitsBetweenRequestsAlone) {
    LoopbackServer server(somewhere);
    auto geocoder = geocoderFor(server, {200ms, 60s});
    const auto start = Clock::now();
    for (double latitude : {1, 2, 3})
        ask(geocoder, latitude);
    EXPECT_GE(Clock::now() - start, 400ms);

    auto slow = geocoderFor(server, {kLong, 60s});
    ask(slow, 1);
    EXPECT_EQ(described(ask(slow, 1).place), "Somewhere|-|-|-|"); // does not wait
    std::stop_source stop;
    auto waiting = std::async(std::launch::async, [&] { return ask(slow, 2, 0, stop.get_token()); });
    EXPECT_EQ(waiting.wait_for(100ms), std::future_status::timeout);
    stop.request_stop();
    const KTPlaceAnswer stopped = waiting.get();
    EXPECT_TRUE(stopped.error && !stopped.isUnavailable);
    EXPECT_EQ(server.requests().size(), 4u);
}

TEST_F(NominatimReverseGeocoderTest, StopsARunningRequest) {
    std::promise<void> arrived;
    LoopbackServer server([&](const auto&) {
        arrived.set_value();
        return std::string();
    });
    auto geocoder = geocoderFor(server, {0ms, kLong});
    std::stop_source stop;
    auto waiting = std::async(std::launch::async, [&] { return ask(geocoder, 1, 0, stop.get_token()); });
    arrived.get_future().wait();
    stop.request_stop();
    const KTPlaceAnswer stopped = waiting.get();
    EXPECT_TRUE(stopped.error && !stopped.isUnavailable);
}

TEST_F(NominatimReverseGeocoderTest, LeavesAServerAloneThatAsksForIt) {
    LoopbackServer server(inTurn({LoopbackServer::answer(200, kSomewhere),
                                  LoopbackServer::answer(503, "", "Retry-After: 1000000\r\n")}));
    auto geocoder = geocoderFor(server);
    ask(geocoder, 1);
    for (double latitude : {2, 2, 3})
        expectFailure(ask(geocoder, latitude), server.hostAndPort(), "HTTP status 503");
    EXPECT_EQ(ask(geocoder, 1).error, std::nullopt);
    EXPECT_EQ(server.requests().size(), 2u);
}

TEST_F(NominatimReverseGeocoderTest, SendsNothingToAnUnusableAddressOrForNoPosition) {
    LoopbackServer server(somewhere);
    const std::string place = server.hostAndPort();
    for (const std::string& address :
         {std::string(), " "s, "http://"s, "ftp://" + place, "http://me:secret@" + place,
          "http://" + place + "/?key=1", "http://" + place + "/#map", "http://" + place + "/a b",
          place + "0000", "http://127.0.0.1:0"s, "mailto:" + place}) {
        KTNominatimReverseGeocoder geocoder(address, {0ms, 60s});
        EXPECT_EQ(geocoder.name(), address);
        expectFailure(ask(geocoder, 1), KTTrimmed(address).empty() ? "No server" : address, "");
    }
    auto geocoder = geocoderFor(server);
    for (auto [latitude, longitude] : {std::pair(std::nan(""), 0.), {90.001, 0.}, {0., HUGE_VAL}}) {
        const KTPlaceAnswer answer = ask(geocoder, latitude, longitude);
        EXPECT_TRUE(answer.error && !answer.isUnavailable);
    }
    EXPECT_TRUE(server.requests().empty());

    for (auto [address, name] : {std::pair("nominatim.example.org", "nominatim.example.org"),
                                 {"HTTPS://Nominatim.Example.org:443/path//", "nominatim.example.org"},
                                 {"house:8080/nominatim", "house:8080"},
                                 {"http://[::1]:80/", "[::1]"}})
        EXPECT_EQ(KTNominatimReverseGeocoder(address, {}).name(), name);
}

} // namespace
