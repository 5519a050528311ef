// About box: placeholder.
