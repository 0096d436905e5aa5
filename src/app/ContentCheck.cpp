/*
 * Runs the content checker on a folder or the built-in content and turns its report into text
 * lines and a process exit status.
 */
#include "app/ContentCheck.h"

#include "scene/content/ContentChecker.h"

namespace schoolday::app {

namespace {
// Zero takes the plural: 0 gives "0 errors", 1 gives "1 error".
std::string Counted(std::size_t count, const char* one, const char* many) {
    return std::to_string(count) + " " + (count == 1 ? one : many);
}
}  // namespace

int RunContentCheck(const Options& options, std::ostream& out) {
    const scene::ContentSource source = scene::ContentSource::FolderOrBuiltIn(options.contentFolder);
    const scene::ContentReport report = scene::CheckContent(source);
    for (const scene::ContentError& error : report.errors) out << "error: " << error.Text() << "\n";
    for (const scene::ContentError& warning : report.warnings) out << "warning: " << warning.Text() << "\n";
    out << source.Describe() << ": " << Counted(static_cast<std::size_t>(report.goodDays), "good day", "good days")
        << ", " << Counted(report.errors.size(), "error", "errors") << ", "
        << Counted(report.warnings.size(), "warning", "warnings") << "\n";
    // Warnings do not affect the status: three warnings and no error still give 0.
    return report.errors.empty() ? 0 : 1;
}

}  // namespace schoolday::app
