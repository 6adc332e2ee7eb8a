# writes the cards
