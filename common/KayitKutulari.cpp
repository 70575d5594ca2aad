/*
 * Puts the message boxes around a save: the question about changed fields, the notice of a busy
 * file and the store's own report. KayitCalistir runs the save and lets MesgulseSoyle handle a
 * busy file, passing other errors on.
 */
#include "common/KayitKutulari.h"

#include "core/Hata.h"
#include "core/YuklenenDegerler.h"
#include "platform/db/DbError.h"
#include "platform/sys/Prompter.h"

namespace common {

bool DegisenAlanlarUzerineYazilsinmi(const QList<core::DegisenAlan>& alanlar, QObject* sahip)
{
    return sys::msgBox(core::DegisenAlanlarSorusu(alanlar), sys::vbYesNo | sys::vbExclamation | sys::vbDefaultButton2,
                       QStringLiteral("Kayıt Değişmiş"), sahip)
        == sys::vbYes;
}

core::DegisiklikSorucu SoruKutusu(QObject* sahip)
{
    return [sahip](const QList<core::DegisenAlan>& alanlar) { return DegisenAlanlarUzerineYazilsinmi(alanlar, sahip); };
}

bool Bildir(const core::KayitBildirimi& bildirim, QObject* sahip)
{
    // The answer depends on kaydedildi alone: a save that went through with a notice still gives
    // true, and a refusal without text gives false with no box.
    if (!bildirim.metin.isEmpty()) {
        if (!bildirim.kaydedildi)
            core::BeklemeBitir();
        sys::prompter().message({bildirim.metin,
                                 bildirim.baslik.isEmpty() ? sys::programTitle() : bildirim.baslik, bildirim.stil,
                                 sahip});
    }
    return bildirim.kaydedildi;
}

bool MesgulseSoyle(const db::Error& hata, const QString& dosya, QObject* sahip)
{
    if (!core::MesgulMu(hata))
        return false;
    sys::msgBox(core::MesgulMesaji(dosya), sys::vbOKOnly | sys::vbExclamation, QStringLiteral("Dosya Kullanımda"),
                sahip);
    return true;
}

bool KayitCalistir(const QString& etiket, const QString& dosya, const std::function<void()>& kaydet, QObject* sahip)
{
    return core::KomutCalistir(etiket, [&] {
        try {
            kaydet();
        } catch (const db::Error& e) {
            if (!MesgulseSoyle(e, dosya, sahip))
                throw;
            // Thrown after the notice because returning normally would make the refused save count
            // as one that ran to its end.
            throw core::IslemIptal(etiket, e.number(), e.description());
        }
    });
}

}  // namespace common
