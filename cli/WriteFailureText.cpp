/*
 * Words a failed write for the user, choosing the sentence by the kind of problem. Folder problems
 * name the path the failure carries, and the system's own reason is added where the kind alone
 * does not explain enough. The texts have no final full stop, so a caller can put them after its
 * own opening words.
 */
#include "cli/WriteFailureText.h"

#include "document/SystemReason.h"

namespace rezadiv::cli {

namespace {

std::string Quoted(const std::filesystem::path& path) {
    return "'" + path.string() + "'";
}

}  // namespace

std::string WriteFailureText(const WriteFailure& failure) {
    const std::string reason = SystemReason(failure.error);
    switch (failure.problem) {
        case WriteProblem::NoName:
            return "no file name was given";
        case WriteProblem::IsFolder:
            return "it is a folder";
        case WriteProblem::NoFolder:
            return "the folder " + Quoted(failure.path) + " does not exist";
        case WriteProblem::NotAFolder:
            return Quoted(failure.path) + " is not a folder";
        case WriteProblem::FolderFailed:
            return Quoted(failure.path) + ": " + reason;
        case WriteProblem::CannotCreate:
            return "cannot create a file in " + Quoted(failure.path) + ": " + reason;
        case WriteProblem::WriteFailed:
            return reason;
        case WriteProblem::Incomplete:
            return "the file could not be written completely";
    }
    // Reached just for a value outside the enumerators; the switch has no default, so a compiler
    // can still warn when a new problem lacks its text.
    return reason;
}

}  // namespace rezadiv::cli
