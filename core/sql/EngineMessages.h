#pragma once

#include <QString>

namespace EngineMessages {
// The engine's description of a failure in German, for the data store's failure message.
// Texts the engine reports that are not known here (a trigger's own text, say) stay as they are.
QString german(const QString& engineText);
} // namespace EngineMessages
