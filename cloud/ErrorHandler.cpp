/*
 * Turns a service error into the Japanese text for the player and shows it in a dialog. The
 * waiting routines end at once when there is nothing to report, so callers can yield them after a
 * request without a test of their own. The dialogs take their text from GetErrorMessage, so
 * showing an error also logs it.
 */
#include "cloud/ErrorHandler.h"

#include "engine/core/Log.h"
#include "flow/dialog/DialogManager.h"
#include "flow/dialog/WaitingFilter.h"

namespace CloudSync {

std::string ErrorHandler::GetErrorMessage(const engine::ServiceError& error) {
  using engine::ServiceErrorCode;
  std::string text;
  // None leaves the text empty, and so would a value without a case here, so a new code needs its
  // own line.
  switch (error.code) {
    case ServiceErrorCode::None: break;
    case ServiceErrorCode::Network: text = "通信に失敗しました。"; break;
    case ServiceErrorCode::InvalidArgument: text = "入力内容が正しくありません。"; break;
    case ServiceErrorCode::NotSignedIn: text = "サインインしていません。"; break;
    case ServiceErrorCode::WrongCredentials: text = "メールアドレスまたはパスワードが違います。"; break;
    case ServiceErrorCode::EmailInUse: text = "このメールアドレスは既に使われています。"; break;
    case ServiceErrorCode::WeakPassword: text = "パスワードは6文字以上にしてください。"; break;
    case ServiceErrorCode::NotFound: text = "バックアップデータがありません。"; break;
    case ServiceErrorCode::Storage: text = "データの保存に失敗しました。"; break;
    case ServiceErrorCode::Internal: text = "エラーが発生しました。"; break;
  }
  // The code and our own text only: a provider's message may repeat what the player typed.
  engine::Log::Info("CloudSync error " + engine::EnumName(error.code) + ": " + text);
  return text;
}

OkDialog* ErrorHandler::CreateErrorDialog(const engine::ServiceError& error) {
  return DialogManager::Add_Ok(GetErrorMessage(error), nullptr, true);
}

// The error is a by-value parameter: the coroutine frame keeps its own copy, which stays valid
// whenever the routine is resumed.
engine::Routine ErrorHandler::WaitError(engine::ServiceError error) {
  if (error.code == engine::ServiceErrorCode::None) co_return;
  co_yield DialogManager::Wait_Error(GetErrorMessage(error), nullptr, true);
}

engine::Routine ErrorHandler::WaitFailed(bool failed, engine::ServiceError error) {
  if (!failed) co_return;
  if (WaitingFilter* filter = WaitingFilter::Ins()) filter->GoNext(WaitingFilter::eState::Out);
  co_yield DialogManager::Wait_Error(GetErrorMessage(error), nullptr, true);
}

}  // namespace CloudSync
