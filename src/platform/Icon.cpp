// TIcon is header-only; this unit keeps the library list stable.
