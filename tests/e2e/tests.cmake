# End-to-end tests: they run the real executables. Each block passes the executable paths it needs.
