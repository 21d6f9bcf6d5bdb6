"""Drawing code of the character family."""
