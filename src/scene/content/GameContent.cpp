/*
 * Loads the three content files as a small state machine: ReadNext works through the days in
 * pieces, then the classes, then the ad settings, gathering everything in one GameContent.
 * Problems with classes and ads go to separate lists, and a bad file does not stop the next from
 * being read. Take moves the result out, so it belongs after Done, once. FallBackOnBuiltInDays is
 * a separate step on the finished content.
 */
#include "scene/content/GameContent.h"

#include "scene/content/ContentSizeLimits.h"

namespace schoolday::scene {

namespace {
ContentText ReadDays(const ContentSource& source, GameContent& content) {
    ContentText days = source.Read("days.json", "days");
    content.daysFile = days.file;
    return days;
}

// Whether a file read is one to parse; if not, why not goes into `errors`
// (it could not be read, or it holds more than the game takes).
bool TakeApart(const ContentText& read, ContentKind kind, std::vector<std::string>& errors) {
    if (read.error) {
        errors.push_back(read.error->Text());
        return false;
    }
    if (std::optional<ContentError> tooMuch = CheckContentSize(read, kind)) {
        errors.push_back(tooMuch->Text());
        return false;
    }
    return true;
}
}  // namespace

// The days file is read right here, not in the first ReadNext. ReadDays writes into content_, so
// content_ must stay declared before days_: members are built in declaration order.
GameContentReading::GameContentReading(const ContentSource& source)
    : source_(source), days_(ReadDays(source, content_), ContentLimits{kSeatedPupils}) {}

void GameContentReading::ReadNext() {
    switch (next_) {
        case Next::Days:
            days_.ReadNext();
            // The state stays at Days until the last piece is done, so the days are taken just
            // once.
            if (days_.Done()) {
                content_.days = days_.Take();
                next_ = Next::Classes;
            }
            return;
        case Next::Classes:
            ReadClasses();
            next_ = Next::Ads;
            return;
        case Next::Ads:
            ReadAds();
            next_ = Next::Nothing;
            return;
        case Next::Nothing: return;
    }
}

void GameContentReading::ReadClasses() {
    const ContentText classes = source_.Read("classes.json", "classes and prices");
    content_.careerFile = classes.file;
    // When the file is turned down, career keeps the defaults it was built with.
    if (TakeApart(classes, ContentKind::Classes, content_.careerErrors))
        ParseCareerData(classes.text, classes.file, content_.career, content_.careerErrors);
}

void GameContentReading::ReadAds() {
    const ContentText ads = source_.Read("ads.json", "ad settings");
    if (TakeApart(ads, ContentKind::Ads, content_.adsErrors))
        ParseAdsConfig(ads.text, ads.file, content_.ads, content_.adsErrors);
}

GameContent LoadGameContent(const ContentSource& source) {
    GameContentReading reading(source);
    while (!reading.Done()) reading.ReadNext();
    return reading.Take();
}

void FallBackOnBuiltInDays(GameContent& content) {
    if (!content.days.days.empty()) return;
    const ContentText builtIn = ContentSource::BuiltIn().Read("days.json", "days");
    // The built-in days are what is being played already: nothing else to fall back on.
    if (builtIn.file == content.daysFile) return;
    LoadedContent days = LoadDays(builtIn, ContentLimits{kSeatedPupils});
    // With no built-in day either, content stays as it was, without a notice.
    if (days.days.empty()) return;
    // Only the list of days is replaced; the earlier errors stay, and daysFile still names the
    // file that failed.
    content.days.days = std::move(days.days);
    content.days.errors.push_back({content.daysFile, 0, "",
                                   "has no day that can be played, so the built-in days are played instead"});
    content.notice = "No day in " + content.daysFile + " can be played, so the built-in days are played instead.";
}

}  // namespace schoolday::scene
