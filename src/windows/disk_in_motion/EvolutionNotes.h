#pragma once

#include <QString>

// The teachers' notes of the disk in motion, as rich text in the language of the installed translator.
QString evolutionTeacherNotes();
