build_game() { :; }
