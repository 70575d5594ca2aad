// widget tests follow
