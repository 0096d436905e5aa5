// PaperCheckScreen: the checking screen of a handed-in paper (picture
// answers, judged after its third mark) or drawing (judged on its first).
#pragma once

#include <vector>

#include "tasks/PaperMarking.h"
#include "tasks/TaskRecords.h"

namespace schoolday {

class PaperCheckScreen : public PaperMarking {
public:
    static constexpr std::string_view kTypeName = "PaperCheckScreen";

    bool QuestionPaper = true;
    std::vector<PaperCheckQuestion> paperCheckQuestions;

    std::string_view TypeName() const override { return kTypeName; }
    std::unique_ptr<platform::Component> Clone() const override { return std::make_unique<PaperCheckScreen>(*this); }
    void Reflect(platform::FieldVisitor& v) override;

protected:
    std::size_t RowCount() const override { return paperCheckQuestions.size(); }
    RowButtons Row(std::size_t row) const override;
    bool CompletesPiece(int marksBefore) const override;
    bool IsGood() const override;
};

}  // namespace schoolday
