#include "scene/content/GameContent.h"

namespace schoolday::scene {

namespace {
// A file that could not be read at all, in the words the loaders use.
std::string ReadError(const ContentText& read) { return read.error ? read.error->Text() : std::string(); }
}  // namespace

GameContent LoadGameContent(const ContentSource& source) {
    GameContent content;
    content.days = LoadDays(source.Read("days.json", "days"), ContentLimits{kSeatedPupils});

    const ContentText classes = source.Read("classes.json", "classes and prices");
    content.careerError = ReadError(classes);
    if (!classes.error) ParseCareerData(classes.text, classes.file, content.career, content.careerError);

    const ContentText ads = source.Read("ads.json", "ad settings");
    content.adsError = ReadError(ads);
    if (!ads.error) ParseAdsConfig(ads.text, ads.file, content.ads, content.adsError);
    return content;
}

}  // namespace schoolday::scene
