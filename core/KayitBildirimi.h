#pragma once
// What a store's save has to tell the clerk. The store decides what to say;
// the screen shows it with its own box (common::Bildir), so that no class
// without a window shows one.
//
//   const core::KayitBildirimi b = depo.kaydet(common::SoruKutusu(this));
//   if (!common::Bildir(b, this)) return false;     // refused: the edits stay

#include "core/Yetki.h"
#include "platform/sys/Prompter.h"

#include <QString>

namespace core {

// What a save came to. The save plan answers the first six
// (core::KayitSonucu); a store's own refusal before any compare (the right,
// an entry check) is Reddedildi.
enum class KayitTuru {
    Kaydedildi,     // the clerk's changes are stored (maybe some kept as stored on "Hayır")
    Degismedi,      // nothing of the clerk's written (nothing to write, or all kept on "Hayır")
    Gitmis,         // a loaded record is no longer stored: nothing written
    Eklenmis,       // a key the save gives was stored by another copy: nothing written
    TekrarDegisti,  // the rows kept changing while the save compared: nothing written
    KosulBozuk,     // a condition the save relies on no longer held inside the write: nothing written
    Reddedildi,     // refused by the store's own check before anything was compared: nothing written
};

struct KayitBildirimi {
    bool kaydedildi = true;     // false: refused or failed, nothing written, the clerk's edits kept
    QString metin;              // what to tell; "" when there is nothing beyond "saved"
    int stil = sys::vbOKOnly;   // the box's buttons and icon (sys::vbOKOnly | sys::vbExclamation ...)
    QString baslik;             // the box's title; "" for the program's
    // What the save came to, for a screen that acts on it beyond telling
    // (the caret to the key box when another copy stored the key).
    KayitTuru tur = KayitTuru::Kaydedildi;

    // A save that went through, with what to tell about it, if anything.
    static KayitBildirimi Kaydedildi(QString bilgi = {})
    {
        return {true, std::move(bilgi), sys::vbOKOnly | sys::vbInformation, {}, KayitTuru::Kaydedildi};
    }
    // A save with nothing of the clerk's to write: nothing told.
    static KayitBildirimi Degismedi()
    {
        return {true, {}, sys::vbOKOnly | sys::vbInformation, {}, KayitTuru::Degismedi};
    }
    // A save refused or failed: nothing written.
    static KayitBildirimi Kaydedilmedi(QString metin, int simge = sys::vbExclamation, QString baslik = {},
                                       KayitTuru tur = KayitTuru::Reddedildi)
    {
        return {false, std::move(metin), sys::vbOKOnly | simge, std::move(baslik), tur};
    }
    // The refusal of a save without the write right of its node (the
    // sentence and title of YazmaYetkisiniSor).
    static KayitBildirimi YetkiYok()
    {
        return {false, kKayitYetkisiYokMetni.toString(), sys::vbOKOnly, kKayitYetkisiYokBasligi.toString(),
                KayitTuru::Reddedildi};
    }
};

}  // namespace core
