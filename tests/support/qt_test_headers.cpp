// Only the owner of the window tests' precompiled header (<QtTest>, <QtWidgets>): nothing of its own.
