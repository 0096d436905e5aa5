// PaperCheckScreenWithoutSprites: the checking screen of a text-only paper,
// judged after its third mark.
#pragma once

#include <vector>

#include "tasks/PaperMarking.h"
#include "tasks/TaskRecords.h"

namespace schoolday {

class PaperCheckScreenWithoutSprites : public PaperMarking {
public:
    static constexpr std::string_view kTypeName = "PaperCheckScreenWithoutSprites";

    std::vector<PaperCheckQuestionWithoutSprites> paperCheckQuestionWithoutSprites;

    std::string_view TypeName() const override { return kTypeName; }
    std::unique_ptr<platform::Component> Clone() const override {
        return std::make_unique<PaperCheckScreenWithoutSprites>(*this);
    }
    void Reflect(platform::FieldVisitor& v) override;

protected:
    // Sizes the per-row flags and bounds the row numbers a mark may use.
    std::size_t RowCount() const override { return paperCheckQuestionWithoutSprites.size(); }
    RowButtons Row(std::size_t row) const override;
    // TotalQuestion has already been raised for this mark, so the earlier count is not needed:
    // with two marks before, it now reads 3.
    bool CompletesPiece(int) const override { return TotalQuestion == 3; }
    // Only marks that match the right answer raise PaperMarkingNumer, so one slip in three leaves
    // 2 and gives a bad verdict.
    bool IsGood() const override { return PaperMarkingNumer == 3; }
};

}  // namespace schoolday
