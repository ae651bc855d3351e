#pragma once
// Marks a text of the core for the translation catalogues, with no Qt: both lupdate (Qt's own macro
// names) and xgettext (--keyword=QT_TRANSLATE_NOOP:2 --keyword=QT_TRANSLATE_N_NOOP:2,2) find the
// texts, and the compiler sees the plain Russian source text. The context is always "sheets".
// Arguments are written %1 … %9, a count %n.
#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(context, text) text
#endif
#ifndef QT_TRANSLATE_N_NOOP
#define QT_TRANSLATE_N_NOOP(context, text) text
#endif
