#pragma once

namespace rezadiv {

// The words of the pipe list's file, the same in the list window and on the
// browser page: the name of a list never saved, and the question before its
// changes are lost (%1 is the list's name) with its three answers.
inline constexpr const char* NewListName = "Новая ведомость";
inline constexpr const char* UnsavedQuestionText = "Ведомость «%1» изменена.\nСохранить изменения?";
inline constexpr const char* UnsavedSaveCaption = "Сохранить";
inline constexpr const char* UnsavedDiscardCaption = "Не сохранять";
inline constexpr const char* UnsavedCancelCaption = "Отмена";

}  // namespace rezadiv
