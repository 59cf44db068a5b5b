# The floors of src/, from the ground up. A floor may include what it stands on, and what that stands on.
# floor(<folder> ON <floors below> USES <libraries that only this floor sees>)
floor(base)
floor(engine ON base USES PkgConfig::Sdl box2d::box2d SQLite::SQLite3 CURL::libcurl)
floor(platform ON engine)
floor(sandbox ON platform)

floor(sdk/core ON platform)
floor(sdk/analytics ON sdk/core)
floor(sdk/ui ON sdk/analytics)
floor(sdk/promo ON sdk/ui)
floor(sdk/ads ON sdk/promo)
floor(sdk/networks ON sdk/ads)
floor(sdk/store ON sdk/networks)
floor(sdk/shell ON sdk/store)
floor(sdk/remote ON sdk/shell)

floor(game/common ON sdk/remote)
floor(game/arena ON game/common)
floor(game/pvp ON game/common)
floor(game/tower ON game/common)
floor(game/flow ON game/arena game/pvp game/tower)

floor(app ON game/flow sandbox USES CLI11::CLI11)
