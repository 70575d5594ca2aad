#pragma once
// A design stored as the design screen stores it: loaded, then saved.

#include "freelist/SerbestListeDeposu.h"

#include <gtest/gtest.h>

namespace freelisttest {

inline void ListeYaz(db::Database& d, const QString& ad, const QList<freelist::KayitliAlan>& alanlar)
{
    freelist::ListeHafizasi h;
    freelist::ListeOku(d, ad, &h);
    const freelist::ListeKayitSonucu s = freelist::ListeKaydet(d, ad, alanlar, h, {});
    EXPECT_TRUE(s.bildirim.kaydedildi) << qPrintable(s.bildirim.metin);
}

}  // namespace freelisttest
