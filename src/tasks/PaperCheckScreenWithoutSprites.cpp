/*
 * Feeds text-only rows to the shared marking code and reflects them after the common fields.
 */
#include "tasks/PaperCheckScreenWithoutSprites.h"

#include "tasks/TaskHost.h"

namespace schoolday {

PaperMarking::RowButtons PaperCheckScreenWithoutSprites::Row(std::size_t row) const {
    // Must stay a reference, since the returned why pointer has to outlive this call.
    const PaperCheckQuestionWithoutSprites& r = paperCheckQuestionWithoutSprites[row];
    return {r.YesBtn.Get(), r.NoBtn.Get(), r.RightAnswer, &r.Why};
}

void PaperCheckScreenWithoutSprites::Reflect(platform::FieldVisitor& v) {
    ReflectMarking(v);
    Field(v, "paperCheckQuestionWithoutSprites", paperCheckQuestionWithoutSprites);
}

}  // namespace schoolday
