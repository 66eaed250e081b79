/*
 * Tells the player why the client cannot go on, and takes them to the store page when it is out of
 * date. An absent compatibility result leads to a plain notification. A present one picks its
 * texts by the current locale and dispatches a dialog through the store. The dialog's handlers run
 * later, on a click, and end in OpenStorePage.
 */
#include "client/start/compatibility_activator_utils.h"

#include "configuration/localization/localization_state.h"
#include "core/errors/exception_data.h"
#include "core/store/store.h"
#include "model/dialogs/yes_no_notification.h"
#include "platform/base/log.h"
#include "platform/device/application.h"
#include "services/system/compatibility_service.h"

namespace Orvane::Client::CompatibilityActivatorUtils {

using Configuration::Locale;

void ShowConnectionErrorOrUpdateDialogue(const std::optional<Services::CompatibilityResult>& result, IStore& store) {
    // This text is fixed English and uses neither the store nor GetMessage. The return keeps the
    // code below from reading an empty optional.
    if (!result) {
        Core::ExceptionUtil::ShowNotification(
            "Connection problem", "Could not connect to the server.\nTry other network or to reboot your device");
        return;
    }
    const UpdateMessage message = GetMessage(store.Get<Configuration::LocalizationState>()->CurrentLocale);
    // The string is copied because result is only a reference from the caller, while the action
    // may run long after this call has returned. The lambda then holds a copy of its own.
    const std::string url = result->UpdateUrl;
    const Action update = [url] { OpenStorePage(url); };
    store.Dispatch(
        Model::YesNoNotificationParametersChangedEvent{.Parameters = {
                                                           .HeaderValue = std::string(message.Header),
                                                           .DescriptionValue = std::string(message.Description),
                                                           .ApplyButtonText = std::string(message.Button),
                                                           .CancelButtonText = "",
                                                           .OnApplyClick = update,
                                                           .OnCancelClick = update,
                                                           .OnBackClick = update,
                                                           .IsApplyButtonEnable = true,
                                                           .IsCancelButtonEnable = false,
                                                           .IsCloseButtonEnable = true,
                                                           .IsBackButtonEnable = true,
                                                       }});
}

// The returned views point at string literals, which live as long as the program, so the message
// may be kept or copied without regard to this call.
UpdateMessage GetMessage(Locale locale) {
    switch (locale) {
    case Locale::RU:
        return {"Доступно обновление", "Для продолжения обновите игру", "Обновить"};
    case Locale::DE:
        return {"Update verfügbar", "Um fortzufahren, aktualisieren Sie bitte das Spiel", "Aktualisieren"};
    case Locale::FR:
        return {"Mise à jour disponible", "Pour continuer, veuillez mettre à jour le jeu", "Mise à jour"};
    case Locale::POR:
        return {"Atualização disponível", "Para continuar, atualize o jogo", "Atualizar"};
    case Locale::ESP:
        return {"Actualización disponible", "Para continuar, actualiza el juego", "Actualizar"};
    case Locale::JPN:
        return {"利用可能なアップデート", "続行するには、ゲームを更新してください。", "アップデート"};
    case Locale::KOR:
        return {"업데이트 가능", "계속하려면 게임을 업데이트하세요", "업데이트"};
    case Locale::TR:
        return {"Güncelleme mevcut", "Devam etmek için oyunu güncelleyin", "Güncelleme"};
    case Locale::IT:
        return {"Aggiornamento disponibile", "Aggiorna il gioco per continuare", "Aggiornare"};
    case Locale::VI:
        return {"Cập nhật có sẵn", "Cập nhật trò chơi để tiếp tục", "Cập nhật"};
    // A locale without a case of its own gets the English texts, so a newly added language still
    // yields a complete message.
    default:
        return {"Update available", "Update the game to continue", "Update"};
    }
}

void OpenStorePage(const std::string& url) {
    Log::Info("Open Store Page " + url);
    // The page is requested before the quit, because the process may not live long enough
    // afterwards to open it.
    Application::OpenLink(url);
    Application::Quit("the player went to update the game");
}

} // namespace Orvane::Client::CompatibilityActivatorUtils
