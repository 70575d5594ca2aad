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

struct KayitBildirimi {
    bool kaydedildi = true;     // false: refused or failed, nothing written, the clerk's edits kept
    QString metin;              // what to tell; "" when there is nothing beyond "saved"
    int stil = sys::vbOKOnly;   // the box's buttons and icon (sys::vbOKOnly | sys::vbExclamation ...)
    QString baslik;             // the box's title; "" for the program's

    // A save that went through, with what to tell about it, if anything.
    static KayitBildirimi Kaydedildi(QString bilgi = {})
    {
        return {true, std::move(bilgi), sys::vbOKOnly | sys::vbInformation, {}};
    }
    // A save refused or failed: nothing written.
    static KayitBildirimi Kaydedilmedi(QString metin, int simge = sys::vbExclamation, QString baslik = {})
    {
        return {false, std::move(metin), sys::vbOKOnly | simge, std::move(baslik)};
    }
    // The refusal of a save without the write right of its node (the
    // sentence and title of YazmaYetkisiniSor).
    static KayitBildirimi YetkiYok()
    {
        return {false, kKayitYetkisiYokMetni.toString(), sys::vbOKOnly, kKayitYetkisiYokBasligi.toString()};
    }
};

}  // namespace core
