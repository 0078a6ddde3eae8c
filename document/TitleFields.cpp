/*
 * Holds the title block's fields and signers as tables and works from them: lookup by member or
 * file key, checks of a text, and the block handed to the writers. A row points to a member of
 * ProjectHeader, so one loop can read any field of a header. Checks build on one another:
 * IsSigningDate serves TitleFieldRule, TitleFieldRefusal puts the caption before the rule, and
 * TitleFieldsRefusal runs that over a header.
 */
#include "document/TitleFields.h"

#include <algorithm>

#include "document/ProjectFileKeys.h"

namespace rezadiv {

namespace key = projectkeys;
using H = ProjectHeader;
using enum TitleFieldKind;

// The size must match the rows: a row too few still compiles and leaves a null member pointer,
// which TitleFieldsRefusal would follow.
const std::array<TitleField, 11> TitleFields{{
    {&H::organisation, key::Organisation, "Организация", Text},
    {&H::designation, key::Designation, "Шифр", Text},
    {&H::stage, key::Stage, "Стадия", Stage},
    {&H::designer, key::Designer, "Разработал", Text},
    {&H::designerDate, key::DesignerDate, "Дата (Разработал)", Date},
    {&H::checker, key::Checker, "Проверил", Text},
    {&H::checkerDate, key::CheckerDate, "Дата (Проверил)", Date},
    {&H::normController, key::NormController, "Н. контр.", Text},
    {&H::normControlDate, key::NormControlDate, "Дата (Н. контр.)", Date},
    {&H::approver, key::Approver, "Утвердил", Text},
    {&H::approverDate, key::ApproverDate, "Дата (Утвердил)", Date},
}};

// TitleBlockOf adds the signers in this order, and the form places them by index, so reordering
// the rows moves people to other lines of the block.
const std::array<TitleRole, 4> TitleRoles{{
    {"Разработал", "Разраб.", &H::designer, &H::designerDate},
    {"Проверил", "Пров.", &H::checker, &H::checkerDate},
    {"Н. контр.", "Н. контр.", &H::normController, &H::normControlDate},
    {"Утвердил", "Утв.", &H::approver, &H::approverDate},
}};

bool InEveryVersion(const TitleField& field) {
    return field.text == &H::designer || field.text == &H::checker;
}

const TitleField* FindTitleField(std::string H::*text) {
    const auto it = std::find_if(TitleFields.begin(), TitleFields.end(),
                                 [text](const TitleField& f) { return f.text == text; });
    return it != TitleFields.end() ? &*it : nullptr;
}

namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// Takes digits only; the caller checks them first. "2024" builds up as 2, 20, 202, 2024.
int Digits(std::string_view text) {
    int n = 0;
    for (const char c : text) {
        n = n * 10 + (c - '0');
    }
    return n;
}

// The month must be 1 to 12, as it indexes the table. 2000 is a leap year, 1900 is not.
int DaysIn(int month, int year) {
    constexpr std::array<int, 12> Days{31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return month == 2 && leap ? 29 : Days[static_cast<std::size_t>(month - 1)];
}

}  // namespace

bool IsSigningDate(std::string_view text) {
    // The length is tested first, which keeps the fixed positions below inside the text.
    if (text.size() != 10 || text[2] != '.' || text[5] != '.') {
        return false;
    }
    for (const std::size_t i : {0, 1, 3, 4, 6, 7, 8, 9}) {
        if (!IsDigit(text[i])) {
            return false;
        }
    }
    const int day = Digits(text.substr(0, 2));
    const int month = Digits(text.substr(3, 2));
    const int year = Digits(text.substr(6, 4));
    // The month's range is tested before DaysIn uses it. 29.02.2024 passes; 29.02.2023 fails, as
    // that month has 28 days.
    return year >= 1900 && month >= 1 && month <= 12 && day >= 1 && day <= DaysIn(month, year);
}

std::optional<std::string> TitleFieldRule(const TitleField& field, std::string_view text) {
    if (text.empty()) {
        return std::nullopt;
    }
    if (field.kind == Date && !IsSigningDate(text)) {
        return std::string(SigningDateRule);
    }
    // The whole text must equal a stage, so a lower-case letter or an added blank is refused.
    if (field.kind == Stage &&
        std::find(TitleStages.begin(), TitleStages.end(), text) == TitleStages.end()) {
        return std::string(StageRule);
    }
    return std::nullopt;
}

std::optional<std::string> TitleFieldRefusal(const TitleField& field, std::string_view text) {
    if (auto rule = TitleFieldRule(field, text)) {
        return std::string(field.caption) + ": " + *rule;
    }
    return std::nullopt;
}

const TitleField* FindTitleFieldByKey(std::string_view fileKey) {
    const auto it = std::find_if(TitleFields.begin(), TitleFields.end(),
                                 [fileKey](const TitleField& f) { return f.fileKey == fileKey; });
    return it != TitleFields.end() ? &*it : nullptr;
}

std::optional<std::string> TitleFieldsRefusal(const ProjectHeader& header) {
    for (const TitleField& field : TitleFields) {
        // The member pointer is taken from the row first, then applied to the header:
        // header.*(field.text). The first refusal in table order ends the loop.
        if (auto refusal = TitleFieldRefusal(field, header.*field.text)) {
            return refusal;
        }
    }
    return std::nullopt;
}

ProtocolTitleBlock TitleBlockOf(const ProjectHeader& header, std::string documentName) {
    ProtocolTitleBlock block;
    block.organisation = header.organisation;
    block.designation = header.designation;
    block.object = header.object;
    block.documentName = std::move(documentName);
    block.stage = header.stage;
    // All four roles are added even when name and date are empty, so a signer's index stays that
    // of its role.
    for (const TitleRole& role : TitleRoles) {
        block.signers.push_back(
            {std::string(role.blockCaption), header.*role.name, header.*role.date});
    }
    return block;
}

}  // namespace rezadiv
