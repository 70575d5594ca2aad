#include "app/LastResort.h"

#include "core/Hata.h"
#include "platform/forms/GuardedApplication.h"

namespace app {

void installLastResortHandler(forms::GuardedApplication& application)
{
    application.setFailureHandler([](const QString& where, std::exception_ptr failure) {
        // The failure runs again as a command: its box, and an abandoned
        // operation that ends quietly (its box was shown already).
        core::KomutCalistir(where, [failure] { std::rethrow_exception(failure); });
    });
}

}  // namespace app
