#include "scene/content/GameContent.h"

namespace schoolday::scene {

GameContent LoadGameContent(const ContentSource& source) {
    GameContent content;
    const ContentText days = source.Read("days.json", "days");
    content.daysFile = days.file;
    content.days = LoadDays(days, ContentLimits{kSeatedPupils});

    const ContentText classes = source.Read("classes.json", "classes and prices");
    content.careerFile = classes.file;
    if (classes.error)
        content.careerErrors.push_back(classes.error->Text());
    else
        ParseCareerData(classes.text, classes.file, content.career, content.careerErrors);

    const ContentText ads = source.Read("ads.json", "ad settings");
    if (ads.error)
        content.adsErrors.push_back(ads.error->Text());
    else
        ParseAdsConfig(ads.text, ads.file, content.ads, content.adsErrors);
    return content;
}

}  // namespace schoolday::scene
